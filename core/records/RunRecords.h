#pragma once

#include "records/ChecksumLayoutKind.h"
#include "records/FileError.h"
#include "records/HashKind.h"
#include "records/JobKind.h"
#include "records/NodeTree.h"

#include <cstdint>
#include <ctime>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The records that the engines, the checksum file reader and writer, the job driver, the
// scanners and the windows share. Plain data with public fields, read and written in place.

// What kind of task runs and which user requests are pending.
struct JobFlags {
    ListFamily Family = ListFamily::None;
    JobKind Kind = JobKind::None;
    bool MultiMode = false;
    bool CancelRequested = false;
    bool SkipRequested = false;
    bool CheckingInProgress = false;
    bool ImportMode = false;
    bool RetryRequested = false;
    bool ReturnToTimerPage = false;
    bool QuickVerifyMode = false;
    bool MissingFileMode = false;
    std::string MD5V4DestinationFolder; // always ends with a path delimiter once set
    bool TimerMenuActive = false;
    // Nobody watches this run (the timer's verifies): no question or error box may wait on a
    // person; what it would say goes to the protocol and the run goes on.
    bool Unattended = false;
    bool FilesDropped = false;
    bool ShowHiddenEntries = false;
};

// The run counters.
struct RunCounters {
    std::int64_t Good = 0;
    std::int64_t GoodSingle = 0; // since the current checksum file was loaded
    std::int64_t Bad = 0;
    std::int64_t Skipped = 0;
    std::int64_t IOError = 0;
    std::int64_t TotalBytes = 0; // bytes of the files handled (good, bad, skipped)
    std::int64_t RemainingFiles = 0;
    std::int64_t TotalFiles = 0;
    std::int64_t TotalDirs = 0;
    std::int64_t MissingFiles = 0;
    std::int64_t InvalidEntries = 0; // lines whose checksum is no checksum of the layout
    std::int64_t NamesNotUtf8 = 0;   // names written as the folder holds them, not being UTF-8
    std::int64_t NotWritten = 0;     // names the checksum file's layout cannot hold
};

// An entry was wrong, missing, unreadable, invalid or not written: the run did not end well.
inline bool AnyEntryFailed(const RunCounters& counters)
{
    return counters.Bad + counters.MissingFiles + counters.IOError + counters.InvalidEntries + counters.NotWritten > 0;
}

// The checksum list in memory and the error every failing file operation records.
// FileName[i] and Checksum[i] form entry i: both lists always have the same count.
struct ChecksumList {
    std::vector<std::string> FileName;
    std::vector<std::string> Checksum; // upper case
    std::vector<std::string> Comments;
    std::vector<std::string> MissingFileList;
    // By entry index, the entries whose line holds no checksum of the layout: such a line names
    // no file for certain, so it is shown by its number and text ("line 3: TEXT").
    std::map<std::size_t, std::string> InvalidLines;
    std::string ChecksumFileName;
    std::string ChecksumFileFolder; // no trailing delimiter, except for the root
    bool MissingFiles = false;
    // The last failure, kept for the windows, the log and the next steps of the job; emptied
    // when a checksum file is read afresh or a task starts.
    std::optional<FileError> LastError;
    bool HasComment = false;
    // Entries that name the checksum file itself or another file of the job: never judged,
    // so a folder completes without them.
    std::size_t JobFileEntries = 0;
    bool AlreadyChecked = false;
    ChecksumLayout Layout = ChecksumLayout::None;
    // The digest of the layouts other than SFV: MD5 for the MD5 layouts.
    HashKind Digest = HashKind::Md5;
    // 128 digits without a tag: BLAKE2b where the file's name says so, else SHA-512.
    bool DigestTakenByLength = false;
    bool Initialized = false;
};

// The checksum a list's entries hold. The MD5 layouts hold MD5 whatever an earlier list left
// in Digest.
inline HashKind ListHashKind(const ChecksumList& checksums)
{
    if (checksums.Layout == ChecksumLayout::Sfv) return HashKind::Crc32;
    const bool md5Layout = checksums.Layout >= ChecksumLayout::Md5Plain && checksums.Layout <= ChecksumLayout::Md5Tree;
    return md5Layout ? HashKind::Md5 : checksums.Digest;
}

// The checksum a job reads its files for.
inline HashKind JobHashKind(const JobFlags& flags, const ChecksumList& checksums)
{
    return flags.Family == ListFamily::Sfv ? HashKind::Crc32 : ListHashKind(checksums);
}

// The record every node of a job tree carries.
// What the look at an entry's path found when the entry was made (see EntryFactsTexts).
enum class EntryFacts : std::uint8_t { NotLooked, Missing, File, Folder };

// The flags stand together, so that a tree of 20,000 files holds no padding between them. The
// texts of the size and time are formed when shown, from Size and Modified.
struct JobEntry {
    bool IsFolder = false; // true: a folder
    bool ImportRemove = false;
    bool Readable = false;
    bool Writable = false;
    bool Enterable = false;           // folders: may be entered; files: false
    bool ChecksumFileReadable = true; // false only on the node of an unreadable checksum file
    bool FileMissing = false;
    EntryFacts Facts = EntryFacts::NotLooked;
    // The checksum ExpectedChecksum is of, as its list said; without it, 8 digits are a CRC-32
    // and any others MD5 (see ExpectedKindOf).
    std::optional<HashKind> ExpectedKind;
    std::string Name;     // a file's name, or a folder's full path
    std::string FilePath; // a file's folder ending with a delimiter; empty for a folder
    std::string ChecksumFileName;
    std::int64_t Size = 0;
    std::time_t Modified = 0; // the modification time, as the look found it
    std::string ExpectedChecksum;
    std::string ComputedChecksum;
    std::string InvalidLine; // "line 3: TEXT" of an entry without a checksum, shown in place of its name
};

inline HashKind ExpectedKindOf(const JobEntry& entry)
{
    constexpr std::size_t kCrcDigits = 8;
    return entry.ExpectedKind.value_or(entry.ExpectedChecksum.size() == kCrcDigits ? HashKind::Crc32 : HashKind::Md5);
}

// A job tree: one JobEntry per node, owned by the node.
using JobTree = NodeTree<JobEntry>;

// An answer the job waits for: the job clears Decided, shows the question and processes
// events until a button has set Value and Decided.
template <typename Answer> struct Decision {
    Answer Value{};
    bool Decided = false;
};
