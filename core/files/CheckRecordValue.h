#pragma once

#include "files/CheckRecordInfo.h"
#include "platform/FileAttributes.h"

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

// What a check record's line says of a file, and when it still speaks for the file.
//
// A file found good is written as "ok" followed by the size, modification time and change
// time it had when it was looked at before reading ("ok 6 1700000000.123456789
// 1700000000.123456789"): the line vouches for the file only while all three are unchanged.
// The change time is set by the system alone, so a file written anew and given back its old
// modification time (a restore, a copy that keeps times) is read again too. A file changed
// too shortly before the job for its times to tell a later change apart is written "ok
// recent" and read again next time. A reader that knows only "ok" takes any value but "-1"
// as verified, so older programs read these records as before.
//
// A line of some other value ("ok" alone, as older writers leave it) holds no state; it
// vouches only in a record this program has not marked files in (no "ok" line with a state),
// and only for a file last modified before the record's date by more than a day and a few
// hours: that date is the writer's local time to the second in a zone this reader cannot
// know (26 hours lie between the zones furthest apart, and a summer-time hour repeats). In a
// record this program marked, the date may since stand for another checksum file of the
// folder, so it vouches for nothing.

inline constexpr const char* kNotVerifiedValue = "-1";

// The line of a file found good: with its state when the state is known and settled.
std::string VerifiedValue(const std::optional<FileState>& settledState);

// Whether the file had not been changed for a while when the job began: a change within the
// same tick of the file system's clock (two seconds on FAT, and a file server's clock may
// run apart from this one) leaves its times as they were, so only a file older than that
// can be told apart from its changed self.
bool IsSettled(const FileState& state, const timespec& jobBegan);

// The state a line holds, if it is a line with a state.
struct RecordedState {
    std::int64_t Size = 0;
    timespec Modified{};
    timespec Changed{};
};
std::optional<RecordedState> RecordedStateOf(std::string_view value);
// True for lines this program writes for a good file ("ok" with a state, or "ok recent").
bool IsOwnVerifiedValue(std::string_view value);

// The record's date as a moment, from its parts; nothing when a part is missing or malformed.
std::optional<std::time_t> CheckRecordMoment(const CheckRecordInfo& record);

// Whether the line still speaks for the file as it is now. `recordMoment`: the record's
// date; `ownLines`: the record holds lines this program wrote.
bool VouchesFor(std::string_view value, const FileState& now, std::optional<std::time_t> recordMoment, bool ownLines);
