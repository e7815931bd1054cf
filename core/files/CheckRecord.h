#pragma once

#include "files/CheckRecordInfo.h"
#include "platform/LocalClock.h"
#include "records/LogEvent.h"

#include <cstdint>
#include <string>
#include <string_view>

class ConfigStore;
class IniDocument;
struct Program;

// The folder's check record ".checkinfo": when the folder was last verified completely, and
// which of its files were found good. Names are relative to the folder of the checksum file
// (ChecksumFileFolder of the checksum record), reached through the run state's EntryFolder.
inline constexpr const char* kCheckRecordName = ".checkinfo";

// The record's text, when `path` is a regular file of its folder (not a link) no larger than
// an INI file may be, and whole: a text that does not end with a line end, or that holds a NUL,
// is what a power loss left of a record being written. False for anything else, which counts
// as no record.
bool ReadCheckRecordText(const std::string& path, std::string& content);

// Reads the record of `folder` (ending with "/") into `record`: the date parts and time
// ("-1" when absent), DateText in the configured date layout, Verified. False when the
// file is missing or unreadable (the record is then left as it was), else Verified.
bool ReadCheckRecord(ConfigStore& config, const std::string& folder, CheckRecordInfo& record);

// Stores the current local date and time as the folder's last complete verification, keeping
// everything else in the file; the parts and Time also go into `record`.
void WriteCheckRecordDate(Program& program, CheckRecordInfo& record);
void WriteCheckRecordDate(Program& program, CheckRecordInfo& record, const LocalDateTime& now);

// Whether the record of the checksum file's folder may be written; logs why not. The numbers
// are the messages for a record that cannot be read, cannot be written, and a folder that
// takes no new file.
bool MayWriteCheckRecord(Program& program, LogEvent unreadable, LogEvent unwritable, LogEvent folderLocked);
// Puts `now` as the last complete verification into the record's document and into `record`.
void SetCheckRecordDate(IniDocument& document, CheckRecordInfo& record, const LocalDateTime& now);

// Records the file as found good ("ok").
void MarkFileVerified(Program& program, const std::string& name);
// Records a file found wrong as not verified ("-1"), so a quick verify reads it again; only a
// file the record already names is touched.
void UnmarkFileVerified(Program& program, const std::string& name);
// True when the record still speaks for the file as it is now (see CheckRecordValue.h).
bool IsFileVerified(Program& program, const std::string& name);

// True when the name can stand as a key of the record exactly as it is: not empty, no "=",
// no line break, not beginning with "[", ";" or "#", no blanks at either end.
bool IsCheckRecordKey(std::string_view name);
