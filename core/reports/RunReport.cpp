/*
 * Builds report rows from job entries and missing names, and stamps the time. After the run,
 * TakeFileFacts adds the size and modification time of each file that is present.
 */
#include "reports/RunReport.h"

#include "files/PathHelpers.h"
#include "program/RunState.h"

#include <array>
#include <ctime>

#include <sys/stat.h>

namespace {

ReportRow RowOfPath(std::string path, EntryOutcome outcome)
{
    ReportRow row;
    row.Path = std::move(path);
    row.Outcome = outcome;
    return row;
}

} // namespace

std::string ReportTimeNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    std::array<char, 32> text{};
    // strftime returns 0 when the text would not fit in 32 bytes, so the result is then empty; %z
    // writes the zone's offset as +hhmm.
    const std::size_t length = std::strftime(text.data(), text.size(), "%Y-%m-%dT%H:%M:%S%z", &local);
    return std::string(text.data(), length);
}

ReportRow ReportRowOf(const JobEntry& entry, EntryOutcome outcome, const RunState& run)
{
    // The folder gets its delimiter made sure of before the name is appended.
    ReportRow row = RowOfPath(IncludeTrailingDelimiter(entry.FilePath) + entry.Name, outcome);
    row.Expected = entry.ExpectedChecksum;
    row.Computed = entry.ComputedChecksum;
    switch (outcome) {
    case EntryOutcome::IOError:
    // For these two outcomes the reason comes from the run's last error; for an invalid entry it
    // is the entry's line text.
    case EntryOutcome::NotWritten: row.Reason = FileErrorMessage(run.Checksums.LastError); break;
    case EntryOutcome::InvalidEntry: row.Reason = entry.InvalidLine; break;
    default: break;
    }
    // A run note is appended after "; " when a reason is already there.
    if (!run.OutcomeNote.empty()) row.Reason += (row.Reason.empty() ? "" : "; ") + run.OutcomeNote;
    return row;
}

ReportRow MissingReportRow(const std::string& folder, const std::string& name)
{
    return RowOfPath(IncludeTrailingDelimiter(folder) + name, EntryOutcome::Missing);
}

void TakeFileFacts(RunReport& report)
{
    for (ReportRow& row : report.Rows) {
        struct stat facts {};
        // Missing rows, paths that stat cannot reach and anything other than a regular file keep
        // no size or time.
        if (row.Outcome == EntryOutcome::Missing || ::stat(row.Path.c_str(), &facts) != 0 || !S_ISREG(facts.st_mode))
            continue;
        row.Size = static_cast<std::int64_t>(facts.st_size);
        row.ModifiedTime = static_cast<std::int64_t>(facts.st_mtim.tv_sec);
    }
}

const char* ReportOutcomeName(EntryOutcome outcome)
{
    switch (outcome) {
    case EntryOutcome::Correct: return "ok";
    case EntryOutcome::Wrong: return "failed";
    case EntryOutcome::Skipped: return "skipped";
    case EntryOutcome::Written: return "written";
    case EntryOutcome::IOError: return "io-error";
    case EntryOutcome::Missing: return "missing";
    case EntryOutcome::InvalidEntry: return "invalid";
    case EntryOutcome::NotWritten: return "not-written";
    }
    return "unknown";
}
