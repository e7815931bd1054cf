#pragma once

#include "reports/RunReport.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

struct CliItem;
struct CliLine;
class CliJobView;

// What --report and --quiet ask of a job command.
struct CliOutput {
    std::optional<std::string> ReportFile; // "-": standard output
    bool Quiet = false;
    RunReport Report;

    // Reads --report FILE; a name that is neither ".csv" nor ".json" nor "-" gets the usage
    // error, and false.
    bool ReadReportOption(const CliLine& line, const CliItem& item);
    // Sets the view up: the entries go into the report, only the ones not OK are printed with
    // --quiet, and a report on standard output sends the lines to standard error.
    void SetUp(CliJobView& view, std::vector<std::string> sources);
    // Where the entry lines and the summary go.
    std::ostream& Lines() const;
    // Writes the report, if one was asked for, with the job's exit code in it. Returns that
    // code, or 2 when the report could not be written.
    int Finish(const RunCounters& counters, int exitCode);
};
