/*
 * Connects --report and --quiet to a job. SetUp must run before the job so that the view fills the
 * report, and Finish must run after it to add the counters and the exit code and then write the
 * report.
 */
#include "cli/CliReport.h"

#include "cli/CliJobView.h"
#include "cli/CommandLine.h"
#include "cli/UsageError.h"
#include "reports/ReportText.h"

#include <iostream>

bool CliOutput::ReadReportOption(const CliLine& line, const CliItem& item)
{
    if (!ReportFormatOf(item.Value)) {
        UsageError(line, "--report takes a file ending in .csv or .json, or - for standard output");
        return false;
    }
    ReportFile = item.Value;
    return true;
}

void CliOutput::SetUp(CliJobView& view, std::vector<std::string> sources)
{
    view.Quiet = Quiet;
    view.Lines = &Lines();
    if (!ReportFile) return;
    view.Report = &Report;
    Report.ProgramVersion = std::string("Quorvane ") + QUORVANE_VERSION;
    Report.Started = ReportTimeNow();
    Report.Sources = std::move(sources);
}

std::ostream& CliOutput::Lines() const
{
    return ReportFile == "-" ? std::cerr : std::cout;
}

int CliOutput::Finish(const RunCounters& counters, int exitCode)
{
    if (!ReportFile) return exitCode;
    Report.Counters = counters;
    Report.ExitCode = exitCode;
    TakeFileFacts(Report);
    // For "-" the report goes to standard output as JSON, and no file is written.
    if (*ReportFile == "-") {
        std::cout << ReportJson(Report) << std::flush;
        return exitCode;
    }
    if (const std::optional<std::string> error = WriteReport(Report, *ReportFile)) {
        std::cerr << "quorvane-cli: " << *ReportFile << ": the report could not be written (" << *error << ")\n";
        // A failed write turns any exit code into 2, including a success.
        return 2;
    }
    return exitCode;
}
