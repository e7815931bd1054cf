/*
 * Reads the verify options, then runs one verify job per checksum file on a shared CliJob, so the
 * report and the entry lines cover all files together. Files that never start a job are noted on
 * standard error and only set the exit status. The summary and exit code come from the counters of
 * the last job that started.
 */
#include "cli/VerifyCommand.h"

#include "base/Text.h"
#include "cli/CliFullPath.h"
#include "cli/CliJob.h"
#include "cli/CliReport.h"
#include "cli/CommandLine.h"
#include "cli/UsageError.h"
#include "jobs/JobEngine.h"
#include "program/Program.h"

#include <iostream>
#include <optional>

int RunVerifyCommand(Program& program, const CliLine& line)
{
    // The stored setting is the default; --quick and --full override it, and the later of the two
    // wins.
    bool quick = program.Config.Get<bool>(Setting::QuickVerify);
    bool ignoreMissing = false;
    std::optional<std::size_t> threads;
    CliOutput output;
    std::vector<std::string> files;
    for (const CliItem& item : line.Items) {
        if (!item.Option) {
            files.push_back(item.Value);
            continue;
        }
        switch (item.Option->Id) {
        case OptionId::Help: std::cout << CommandHelp(*line.Command); return 0;
        case OptionId::Quick: quick = true; break;
        case OptionId::Full: quick = false; break;
        case OptionId::IgnoreMissing: ignoreMissing = true; break;
        case OptionId::Quiet: output.Quiet = true; break;
        case OptionId::Report:
            if (!output.ReadReportOption(line, item)) return 2;
            break;
        case OptionId::Jobs:
            if (!ReadJobsOption(line, item, threads)) return 2;
            break;
        default: break;
        }
    }
    // Checked after the loop, so --help still prints help and exits 0 even beside an unknown
    // option.
    if (!line.Refused.empty()) {
        std::cerr << "Unknown option: " << line.Refused << "\n" << CommandHelp(*line.Command);
        return 2;
    }
    if (files.empty()) return UsageError(line, "");

    RunState& run = program.Run;
    CliJob job(program, threads);
    std::vector<std::string> sources;
    // Relative names become full paths for the report's sources, while the messages below keep the
    // name as given.
    for (const std::string& file : files) sources.push_back(CliFullPath(file));
    output.SetUp(job.View, sources);
    bool unreadable = false;
    bool empty = false;
    bool stopped = false;
    // The jobs of one run state add up their counters.
    RunCounters counters = run.Counters;
    for (const std::string& file : files) {
        const JobResult result = job.Engine.Run(
            VerifyRequest{.ChecksumFile = CliFullPath(file), .Quick = quick, .IgnoreMissing = ignoreMissing});
        // A job that did not start skips the two lines below, so it leaves stopped and counters
        // unchanged.
        switch (result.Reason) {
        case JobNotStartedReason::ChecksumFileMissing:
            std::cerr << "quorvane-cli: " << file << ": no such file\n";
            unreadable = true;
            continue;
        case JobNotStartedReason::ChecksumFileUnreadable:
            std::cerr << "quorvane-cli: " << file << ": "
                      << ReplaceAll(FileErrorNote(run.Checksums.LastError), "\r\n", " ") << "\n";
            unreadable = true;
            continue;
        case JobNotStartedReason::NoEntries:
            std::cerr << "quorvane-cli: " << file << ": the checksum file holds no entries\n";
            empty = true;
            continue;
        case JobNotStartedReason::NothingToVerify:
            // As sha256sum --ignore-missing: a list none of whose files is here checked nothing.
            std::cerr << "quorvane-cli: " << file << ": no file was verified\n";
            empty = true;
            continue;
        default: break;
        }
        stopped |= result.End != JobEnd::Completed;
        counters = result.Counters;
    }
    job.End();
    output.Lines() << SummaryLine(counters) << std::endl;
    const bool failed = empty || AnyEntryFailed(counters);
    // Read errors and stopped jobs outrank failures: one missing checksum file and another with a
    // wrong entry give 2, not 1.
    return output.Finish(counters, unreadable || stopped ? 2 : failed ? 1 : 0);
}
