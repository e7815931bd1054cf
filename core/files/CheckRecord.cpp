#include "files/CheckRecord.h"

#include "base/Text.h"
#include "files/AccessTest.h"
#include "files/CheckRecordCache.h"
#include "files/CheckRecordEntries.h"
#include "files/DateTimeText.h"
#include "files/EntryNameGuard.h"
#include "files/FileInfo.h"
#include "files/PathHelpers.h"
#include "platform/FileAttributes.h"
#include "program/Program.h"
#include "settings/ConfigStore.h"
#include "settings/IniFile.h"

#include <optional>

namespace {

constexpr const char* kSectionDates = "quorvane";
constexpr const char* kSectionFiles = "Files";
constexpr const char* kNotVerified = "-1";

std::string FolderOf(const Program& program)
{
    return IncludeTrailingDelimiter(program.Run.Checksums.ChecksumFileFolder);
}

std::string RecordPath(const Program& program)
{
    return FolderOf(program) + kCheckRecordName;
}

std::string TwoDigits(int value)
{
    std::string text = std::to_string(value);
    if (value < 10) text.insert(text.begin(), '0');
    return text;
}

// The value of the file's key spelled exactly as the name.
std::optional<std::string> ExactFileValue(const std::string& path, std::string_view name)
{
    std::string content;
    if (!ReadCheckRecordText(path, content)) return std::nullopt;
    return CheckRecordExactValue(content, name);
}

// Sets the file's key and saves the record (written beside and renamed over the old one, so
// an interruption never leaves half a record); the hidden attribute is the leading "." itself.
// A key that only another spelling of the name holds belongs to another file and is left
// alone: this file then simply goes unrecorded. With `onlyNamed` a file without a key of its
// own, or one already not verified, is left out too.
enum class KeyWrite { Saved, Skipped, Failed };
KeyWrite SetFileKey(Program& program, const std::string& name, const char* value, bool onlyNamed)
{
    const std::string path = RecordPath(program);
    IniFile file(path, Links::Refuse);
    IniDocument document = file.Load();
    const bool stored = document.Value(kSectionFiles, name).has_value();
    const std::optional<std::string> own = stored ? ExactFileValue(path, name) : std::nullopt;
    if (stored && !own) return KeyWrite::Skipped;
    if (onlyNamed && (!own || *own == kNotVerified)) return KeyWrite::Skipped;
    document.SetValue(kSectionFiles, name, value);
    std::string error;
    return file.Save(document, error) ? KeyWrite::Saved : KeyWrite::Failed;
}

} // namespace

bool ReadCheckRecordText(const std::string& path, std::string& content)
{
    if (!ReadRegularFile(path, content, kIniFileSizeLimit, Links::Refuse).Whole()) return false;
    // Every record written ends with a line end and holds no NUL: anything else is what a
    // power loss left of a record not yet on disk (cut short, or with blocks never written).
    const bool torn = (!content.empty() && content.back() != '\n') || content.find('\0') != std::string::npos;
    if (torn) content.clear();
    return !torn;
}

bool MayWriteCheckRecord(Program& program, LogEvent unreadable, LogEvent unwritable, LogEvent folderLocked)
{
    const std::string path = RecordPath(program);
    if (FileExists(path)) {
        if (!AccessTest(path, kAccessWrite)) {
            program.Log.WriteLog(unwritable);
            return false;
        }
        if (!AccessTest(path, kAccessRead)) {
            program.Log.WriteLog(unreadable);
            return false;
        }
        return true;
    }
    if (!AccessTest(FolderOf(program), kAccessWrite)) {
        program.Log.WriteLog(folderLocked);
        return false;
    }
    return true;
}

void SetCheckRecordDate(IniDocument& document, CheckRecordInfo& record, const LocalDateTime& now)
{
    record.Year = std::to_string(now.Year);
    record.Month = TwoDigits(now.Month);
    record.Day = TwoDigits(now.Day);
    record.Time = TimeLayoutText(now.Hour, now.Minute, now.Second);
    document.SetValue(kSectionDates, "Date_YY", record.Year);
    document.SetValue(kSectionDates, "Date_MM", record.Month);
    document.SetValue(kSectionDates, "Date_DD", record.Day);
    document.SetValue(kSectionDates, "Time", record.Time);
    document.SetValue(kSectionDates, "Scanresult", "1");
}

bool IsCheckRecordKey(std::string_view name)
{
    if (name.empty() || Trim(name).size() != name.size()) return false;
    if (name.front() == '[' || name.front() == ';' || name.front() == '#') return false;
    return name.find_first_of("=\r\n") == std::string_view::npos;
}

bool ReadCheckRecord(ConfigStore& config, const std::string& folder, CheckRecordInfo& record)
{
    const std::string path = folder + kCheckRecordName;
    std::string content;
    if (!FileExists(path) || !AccessTest(path, kAccessRead) || !ReadCheckRecordText(path, content)) return false;
    const IniDocument document = IniDocument::Parse(content);
    record.Year = document.Value(kSectionDates, "Date_YY").value_or(kNotVerified);
    record.Month = document.Value(kSectionDates, "Date_MM").value_or(kNotVerified);
    record.Day = document.Value(kSectionDates, "Date_DD").value_or(kNotVerified);
    record.Time = document.Value(kSectionDates, "Time").value_or(kNotVerified);
    record.Verified = document.Value(kSectionDates, "Scanresult").value_or("").starts_with('1');
    if (auto date = CheckRecordDateText(ReadDateFormatSetting(config), record)) record.DateText = *date;
    return record.Verified;
}

void WriteCheckRecordDate(Program& program, CheckRecordInfo& record)
{
    WriteCheckRecordDate(program, record, CurrentLocalDateTime());
}

void WriteCheckRecordDate(Program& program, CheckRecordInfo& record, const LocalDateTime& now)
{
    if (!MayWriteCheckRecord(program, LogEvent::VerifiedDateNotSavedUnreadable,
                             LogEvent::VerifiedDateNotSavedUnwritable, LogEvent::CheckRecordFolderUnwritable))
        return;
    IniFile file(RecordPath(program), Links::Refuse);
    IniDocument document = file.Load();
    SetCheckRecordDate(document, record, now);
    std::string error;
    if (!file.Save(document, error)) program.Log.WriteLog(LogEvent::VerifiedDateNotSavedUnwritable);
}

void MarkFileVerified(Program& program, const std::string& name)
{
    if (!IsCheckRecordKey(name) || !MayAlterEntryFile(program, name)) return;
    if (!MayWriteCheckRecord(program, LogEvent::CheckRecordUnreadable, LogEvent::CheckRecordUnwritable,
                             LogEvent::CheckRecordFolderUnwritable))
        return;
    if (SetFileKey(program, name, "ok", false) == KeyWrite::Failed)
        program.Log.WriteLog(LogEvent::CheckRecordUnwritable);
}

void UnmarkFileVerified(Program& program, const std::string& name)
{
    if (!IsCheckRecordKey(name) || !LiesInsideEntryFolder(program, name) || !FileExists(RecordPath(program))) return;
    if (!MayWriteCheckRecord(program, LogEvent::CheckRecordUnreadable, LogEvent::CheckRecordUnwritable,
                             LogEvent::CheckRecordFolderUnwritable))
        return;
    if (SetFileKey(program, name, kNotVerified, true) == KeyWrite::Failed)
        program.Log.WriteLog(LogEvent::CheckRecordUnwritable);
}

bool IsFileVerified(Program& program, const std::string& name)
{
    // One judgement for the record on disk and the job's record in memory.
    CheckRecordCache record(program);
    return IsCheckRecordKey(name) && record.IsVerified(name);
}
