#include "cli/VerifyCommand.h"

#include "base/Text.h"
#include "cli/CliFullPath.h"
#include "cli/CliJob.h"
#include "cli/CommandLine.h"
#include "cli/UsageError.h"
#include "files/FileInfo.h"
#include "jobs/JobEngine.h"
#include "program/Program.h"
#include "scanning/DirectoryTree.h"
#include "scanning/MissingEntries.h"

#include <iostream>
#include <optional>

int RunVerifyCommand(Program& program, const CliLine& line)
{
    bool quick = program.Config.Get<bool>(Setting::QuickVerify);
    bool ignoreMissing = false;
    std::optional<std::size_t> threads;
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
        case OptionId::Jobs:
            if (!ReadJobsOption(line, item, threads)) return 2;
            break;
        default: break;
        }
    }
    if (!line.Refused.empty()) {
        std::cerr << "Unknown option: " << line.Refused << "\n" << CommandHelp(*line.Command);
        return 2;
    }
    if (files.empty()) return UsageError(line, "");

    RunState& run = program.Run;
    CliJob job(program, threads);
    bool unreadable = false;
    bool empty = false;
    bool stopped = false;
    // The jobs of one run state add up their counters.
    RunCounters counters = run.Counters;
    for (const std::string& file : files) {
        // The wizard's road: the tree lists the checksum file's entries below its folder.
        run.Flags.Kind = JobKind::Verify;
        run.Checksums.ChecksumFileName = CliFullPath(file);
        // The reader's own note for a file it cannot open speaks of permissions only.
        if (!GetFileInfo(program.Config, run.Checksums.ChecksumFileName).Exists) {
            std::cerr << "quorvane-cli: " << file << ": no such file\n";
            unreadable = true;
            continue;
        }
        JobTree tree;
        ListDirectoryIntoTree(program, tree, "");
        if (tree.Empty()) {
            std::cerr << "quorvane-cli: " << file << ": " << ReplaceAll(run.Checksums.IONote, "\r\n", " ") << "\n";
            unreadable = true;
            continue;
        }
        if (run.Checksums.FileName.empty()) {
            // Nothing was checked: no success to report.
            std::cerr << "quorvane-cli: " << file << ": the checksum file holds no entries\n";
            empty = true;
            continue;
        }
        if (ignoreMissing && LeaveOutMissingEntries(run, tree) > 0 && !HoldsFileEntries(tree)) {
            // As sha256sum --ignore-missing: a list none of whose files is here checked nothing.
            std::cerr << "quorvane-cli: " << file << ": no file was verified\n";
            empty = true;
            continue;
        }
        run.Flags.QuickVerifyMode = quick;
        run.Counters.GoodSingle = 0;
        run.Counters.TotalBytes = 0;
        job.Engine.FilesTree = &tree;
        job.Engine.ChecksumFileLoaded = true;
        const JobResult result = job.Engine.RunSingleJob();
        stopped |= result.End != JobEnd::Completed;
        counters = result.Counters;
        run.CurrentEntry = nullptr;
    }
    job.End();
    std::cout << SummaryLine(counters) << std::endl;
    if (unreadable || stopped) return 2;
    return empty || counters.Bad + counters.MissingFiles + counters.IOError + counters.InvalidEntries > 0 ? 1 : 0;
}
