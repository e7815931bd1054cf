#pragma once

#include "jobs/EntryOutcome.h"
#include "records/RunRecords.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct RunState;

// One entry of a run as a report keeps it.
struct ReportRow {
    std::string Path; // as on disk: the folder and the name, bytes as they are
    EntryOutcome Outcome = EntryOutcome::Correct;
    std::string Expected;
    std::string Computed;
    std::optional<std::int64_t> Size;         // of a file that is there
    std::optional<std::int64_t> ModifiedTime; // seconds since 1970, of a file that is there
    std::string Reason;                       // why an entry could not be read, or what is wrong with it
};

// What a run did, to be kept as a file (see ReportText.h): what was checked, the counts, the
// exit code, and a row per entry in the order the run came to them.
struct RunReport {
    std::string ProgramVersion;
    std::string Started;              // local time, ISO 8601 with the zone's offset
    std::vector<std::string> Sources; // the checksum files or trees
    RunCounters Counters;
    int ExitCode = 0;
    std::vector<ReportRow> Rows;
};

// "2026-12-14T23:10:05+0100" for the current moment.
std::string ReportTimeNow();

// The row of a finished entry: its path, outcome and checksums from the entry, the reason from
// the run's last error or note.
ReportRow ReportRowOf(const JobEntry& entry, EntryOutcome outcome, const RunState& run);
// The row of a file a checksum file names but its folder lacks.
ReportRow MissingReportRow(const std::string& folder, const std::string& name);
// The size and modification time of each file of the report that is there, looked up once
// the run is over, so that the run itself pays nothing for a report.
void TakeFileFacts(RunReport& report);

// The word a report gives an outcome: "ok", "failed", "missing", …
const char* ReportOutcomeName(EntryOutcome outcome);
