#pragma once

#include "platform/LocalClock.h"
#include "records/LogEvent.h"
#include "settings/IniDocument.h"

#include <chrono>
#include <cstdint>
#include <ctime>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

struct Program;
struct CheckRecordInfo;

// The check record of the folder being worked on, kept in memory so that marking or looking
// up one file costs the same in a folder of 20,000 files as in one of three. Changes are
// written back into the record where it lies at least once a second and when the folder
// ends, so a job stopped at any point leaves a complete record. A job never waits on the disk
// for its records: they are a cache, flushed only before the job waits on the user. A power
// loss may leave a record empty, cut short or partly its former self, which reads as no
// record, or as lines each of which still vouches only for a file in the state it names.
class CheckRecordCache {
public:
    explicit CheckRecordCache(Program& program) : m_program(program) {}
    ~CheckRecordCache();
    CheckRecordCache(const CheckRecordCache&) = delete;
    CheckRecordCache& operator=(const CheckRecordCache&) = delete;

    // The record of the checksum file's folder (ChecksumFileFolder); another folder's
    // record is written back first and this one read.
    void UseEntryFolder();

    // As MarkFileVerified / UnmarkFileVerified / IsFileVerified, on the record in memory.
    // `knownInside`: the caller has just found the name to be a file of the folder itself (a
    // bare name, no link), so it is not looked at again. `value`: the line to write, as
    // VerifiedValue makes it. IsVerified: the record still speaks for the file as it is now
    // (VouchesFor).
    void MarkVerified(const std::string& name, bool knownInside = false, const std::string& value = "ok");
    void UnmarkVerified(const std::string& name);
    bool IsVerified(const std::string& name);
    // Removes the file's line: the record no longer speaks for a file that went missing, and
    // whatever comes back under its name is read.
    void Forget(const std::string& name);
    // Whether the record of `folder` (ending with "/") still speaks for the file; no word in the
    // log. Tells which files a quick verify will not read.
    bool ListsAsVerified(const std::string& folder, const std::string& name);

    // As WriteCheckRecordDate, on the record in memory, which is then written back: the folder
    // is complete, and its marks and its date reach the disk in one write.
    void WriteDate(CheckRecordInfo& record, const LocalDateTime& now);

    // Writes pending changes now, or when the last write is a second old (called during long
    // reads, so that marks made before a large file reach the disk while it is read).
    void Flush();
    void FlushIfDue();
    // Writes pending changes and forgets the folder, so that the next use reads it again
    // (after others wrote to the file).
    void Release();
    // Before the job waits on the user: pending changes written, and every record written
    // made durable.
    void MakeDurable();
    // At the end of a job: Release; the records written reach the disk when the system writes
    // them back.
    void Finish();

private:
    void UseFolder(const std::string& folder);
    void Load(const std::string& folder);
    void SetKey(const std::string& name, const std::string& value, bool onlyNamed);
    // A line of a name the record does not hold yet, at the end of the file section.
    void AddLine(std::string name, std::string value);
    // Whether the line of `name` speaks for the file that `path` names now.
    bool Vouches(const std::string& name, const std::string& path, int from);
    // Writes pending changes once the caller has found the record writable; `failed` is the
    // message logged when writing fails all the same.
    void WriteBack(LogEvent failed);
    void SyncWritten();

    Program& m_program;
    std::string m_folder;   // ending with "/"; empty while no record is held
    IniDocument m_document; // everything but the file section
    // The file section as spelled, in its order, with lookups by exact name (viewing the names
    // held here, which stay in place as lines are added) and by a hash of the folded name (how
    // many lines each has); kept apart from the document so that one change costs the same for
    // any folder size, and each name held once. A removed line keeps its place with an empty
    // name.
    std::deque<std::pair<std::string, std::string>> m_files;
    std::unordered_map<std::string_view, std::size_t> m_exact;
    std::unordered_map<std::uint64_t, int> m_folded;
    // The record as it was read, for the lines of older writers: whether it held lines this
    // program wrote, and its date. A job's own changes leave them, so that a folder's lines are
    // judged alike however far the job has come.
    bool m_ownLinesRead = false;
    std::optional<std::time_t> m_dateRead;
    bool m_filesFirst = true; // the file section stands before the others, where it was met
    bool m_dirty = false;
    std::chrono::steady_clock::time_point m_lastWrite{};
    std::vector<std::string> m_unsynced; // records written, not yet made durable
};
