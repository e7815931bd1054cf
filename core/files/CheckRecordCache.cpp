#include "files/CheckRecordCache.h"

#include "base/Text.h"
#include "files/AccessTest.h"
#include "files/CheckRecord.h"
#include "files/CheckRecordEntries.h"
#include "files/CheckRecordValue.h"
#include "files/EntryNameGuard.h"
#include "files/PathHelpers.h"
#include "platform/FileAttributes.h"
#include "platform/FolderSync.h"
#include "platform/LongPath.h"
#include "platform/OverwriteFile.h"
#include "program/Program.h"
#include "settings/IniFile.h"

#include <cerrno>
#include <utility>

namespace {

constexpr const char* kSectionFiles = "Files";
constexpr const char* kSectionDates = "quorvane";
constexpr auto kWriteInterval = std::chrono::seconds(1);

// Whether the first section of the text is the file section (or there is no section at all):
// marks come before the date in a folder's first complete verification.
bool FileSectionFirst(std::string_view content)
{
    std::size_t start = 0;
    while (start < content.size()) {
        std::size_t end = content.find('\n', start);
        if (end == std::string_view::npos) end = content.size();
        const auto section = IniDocument::SectionName(content.substr(start, end - start));
        if (section) return EqualsNoCase(*section, kSectionFiles);
        start = end + 1;
    }
    return true;
}

// The key of a name among its other spellings. Two names that share it by chance only keep a
// line from being written, which costs a file's reading, never a wrong verdict.
std::uint64_t FoldedKey(std::string_view name)
{
    return std::hash<std::string>{}(ToLowerAscii(name));
}

} // namespace

CheckRecordCache::~CheckRecordCache()
{
    Finish();
}

void CheckRecordCache::UseEntryFolder()
{
    UseFolder(IncludeTrailingDelimiter(m_program.Run.Checksums.ChecksumFileFolder));
}

void CheckRecordCache::UseFolder(const std::string& folder)
{
    if (folder == m_folder) return;
    Release();
    Load(folder);
}

void CheckRecordCache::Load(const std::string& folder)
{
    m_folder = folder;
    m_document = IniDocument();
    m_files.clear();
    m_exact.clear();
    m_folded.clear();
    m_ownLinesRead = false;
    m_dateRead.reset();
    m_dirty = false;
    m_filesFirst = true;
    // The first marks wait for the folder's end or the next second like any others.
    m_lastWrite = std::chrono::steady_clock::now();
    const std::string path = folder + kCheckRecordName;
    std::string content;
    if (!ReadCheckRecordText(path, content)) return;
    m_document = IniDocument::ParseWithout(content, kSectionFiles);
    m_filesFirst = FileSectionFirst(content);
    CheckRecordInfo date;
    date.Year = m_document.Value(kSectionDates, "Date_YY").value_or("");
    date.Month = m_document.Value(kSectionDates, "Date_MM").value_or("");
    date.Day = m_document.Value(kSectionDates, "Date_DD").value_or("");
    date.Time = m_document.Value(kSectionDates, "Time").value_or("");
    m_dateRead = CheckRecordMoment(date);
    ForEachCheckRecordFileEntry(content, [&](std::string_view name, std::string value) {
        if (m_exact.count(name)) return; // the first of twins counts, as in the store
        m_ownLinesRead = m_ownLinesRead || IsOwnVerifiedValue(value);
        AddLine(std::string(name), std::move(value));
    });
}

void CheckRecordCache::SetKey(const std::string& name, const std::string& value, bool onlyNamed)
{
    const auto own = m_exact.find(name);
    // A key that only another spelling holds belongs to another file.
    if (own == m_exact.end() && m_folded.count(FoldedKey(name))) return;
    if (own == m_exact.end()) {
        if (onlyNamed) return;
        AddLine(name, value);
    } else {
        std::string& stored = m_files[own->second].second;
        if (stored == value || (onlyNamed && stored == kNotVerifiedValue)) return;
        stored = value;
    }
    m_dirty = true;
    FlushIfDue();
}

void CheckRecordCache::MarkVerified(const std::string& name, bool knownInside, const std::string& value)
{
    UseEntryFolder();
    if (!IsCheckRecordKey(name) || (!knownInside && !MayAlterEntryFile(m_program, name))) return;
    SetKey(name, value, false);
}

void CheckRecordCache::AddLine(std::string name, std::string value)
{
    const std::string& held = m_files.emplace_back(std::move(name), std::move(value)).first;
    m_exact.emplace(held, m_files.size() - 1);
    m_folded[FoldedKey(held)] += 1;
}

void CheckRecordCache::Forget(const std::string& name)
{
    UseEntryFolder();
    const auto own = m_exact.find(name);
    if (own == m_exact.end() || !LiesInsideEntryFolder(m_program, name)) return;
    auto& [spelled, value] = m_files[own->second];
    const auto folded = m_folded.find(FoldedKey(spelled));
    if (folded != m_folded.end() && --folded->second == 0) m_folded.erase(folded);
    // The lookup views the name: it goes first.
    m_exact.erase(own);
    spelled.clear();
    value.clear();
    m_dirty = true;
    FlushIfDue();
}

bool CheckRecordCache::Vouches(const std::string& name, const std::string& path, int from)
{
    const auto own = m_exact.find(name);
    if (own == m_exact.end() || m_files[own->second].second == kNotVerifiedValue) return false;
    const FileEntry now = LookUpFileEntry(path, from);
    if (!now.Found || !LeadsToFile(path, from)) return false;
    return VouchesFor(m_files[own->second].second, now.State, m_dateRead, m_ownLinesRead);
}

void CheckRecordCache::UnmarkVerified(const std::string& name)
{
    UseEntryFolder();
    if (!IsCheckRecordKey(name) || !LiesInsideEntryFolder(m_program, name)) return;
    SetKey(name, kNotVerifiedValue, true);
}

bool CheckRecordCache::IsVerified(const std::string& name)
{
    UseEntryFolder();
    const bool verified = Vouches(name, name, m_program.Run.HoldEntryFolder().Descriptor());
    if (verified) m_program.Log.WriteLog(LogEvent::QuickModeReading);
    return verified;
}

bool CheckRecordCache::ListsAsVerified(const std::string& folder, const std::string& name)
{
    UseFolder(folder);
    return Vouches(name, name.starts_with('/') ? name : folder + name, AT_FDCWD);
}

void CheckRecordCache::FlushIfDue()
{
    if (m_dirty && std::chrono::steady_clock::now() - m_lastWrite >= kWriteInterval) Flush();
}

void CheckRecordCache::WriteDate(CheckRecordInfo& record, const LocalDateTime& now)
{
    UseEntryFolder();
    if (!MayWriteCheckRecord(m_program, LogEvent::VerifiedDateNotSavedUnreadable,
                             LogEvent::VerifiedDateNotSavedUnwritable, LogEvent::CheckRecordFolderUnwritable))
        return;
    SetCheckRecordDate(m_document, record, now);
    m_dirty = true;
    WriteBack(LogEvent::VerifiedDateNotSavedUnwritable);
}

void CheckRecordCache::Flush()
{
    if (!m_dirty || m_folder.empty()) return;
    const std::string path = m_folder + kCheckRecordName;
    const bool exists = LeadsToFile(path);
    if (exists ? !AccessTest(path, kAccessWrite) : !AccessTest(m_folder, kAccessWrite)) {
        m_dirty = false;
        m_lastWrite = std::chrono::steady_clock::now();
        m_program.Log.WriteLog(exists ? LogEvent::CheckRecordUnwritable : LogEvent::CheckRecordFolderUnwritable);
        return;
    }
    WriteBack(LogEvent::CheckRecordUnwritable);
}

void CheckRecordCache::WriteBack(LogEvent failed)
{
    if (!m_dirty || m_folder.empty()) return;
    m_dirty = false;
    m_lastWrite = std::chrono::steady_clock::now();
    const std::string path = m_folder + kCheckRecordName;
    const std::string others = m_document.Serialize();
    // The text is put together in one piece of its final size: for a folder of 20,000 files a
    // growing text would hold the record twice over for a moment.
    std::size_t length = others.size() + std::string_view(kSectionFiles).size() + 5;
    for (const auto& [name, value] : m_files)
        if (!name.empty()) length += name.size() + value.size() + 2;
    std::string text;
    text.reserve(length);
    const auto appendFiles = [&] {
        text += '[';
        text += kSectionFiles;
        text += "]\n";
        for (const auto& [name, value] : m_files) {
            if (name.empty()) continue;
            text += name;
            text += '=';
            text += value;
            text += '\n';
        }
    };
    // One blank line between the sections, as the store writes them.
    if (others.empty()) {
        appendFiles();
    } else if (m_filesFirst) {
        appendFiles();
        text += '\n';
        text += others;
    } else {
        text += others;
        if (!others.ends_with("\n\n")) text += '\n';
        appendFiles();
    }
    // The store writes such a text back line for line, unless a name holds a line end, which its
    // reading takes apart: only then does the text go through it. A record of many files is
    // thus held once, not three times over.
    if (text.find('\r') != std::string::npos) text = IniDocument::Parse(text).Serialize();
    // Written where it lies: a rename over the old record waits for the file system's journal,
    // and behind a program that syncs its own writes that wait is longer than the whole verify.
    // A record cut short or mixed with its former self is safe (see OverwriteFile): each line
    // vouches only for a file in the state it names, and a torn end reads as no record.
    const int overwritten = OverwriteFile(path, text, 0644);
    if (overwritten != 0) {
        // A link or a file of several names is replaced as before, never written through.
        IniFile file(path, Links::Refuse);
        std::string error;
        const bool replaceable = overwritten == ELOOP || overwritten == EMLINK || overwritten == EINVAL;
        if (!replaceable || !file.Save(IniDocument::Parse(text), error, IniFile::Durability::ByCaller)) {
            m_program.Log.WriteLog(failed);
            return;
        }
    }
    if (m_unsynced.empty() || m_unsynced.back() != path) m_unsynced.push_back(path);
}

void CheckRecordCache::SyncWritten()
{
    if (m_unsynced.empty()) return;
    SyncFiles(m_unsynced);
    m_unsynced.clear();
}

void CheckRecordCache::MakeDurable()
{
    Flush();
    SyncWritten();
}

void CheckRecordCache::Finish()
{
    // No flush at the end: the records are a cache, and a flush would wait for whatever other
    // programs have written to the same disk. A record a power loss leaves torn reads as none.
    Release();
    m_unsynced.clear();
}

void CheckRecordCache::Release()
{
    Flush();
    m_folder.clear();
    m_document = IniDocument();
    m_files.clear();
    m_exact.clear();
    m_folded.clear();
    m_ownLinesRead = false;
    m_dateRead.reset();
}
