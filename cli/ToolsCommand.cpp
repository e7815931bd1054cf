/*
 * Parses quorvane-cli tools and runs its verify, create or missing task over whole folder trees.
 * RunToolsCommand checks the options against the task and the folders on disk, packs them into a
 * ToolsTaskLine, and calls RunToolsTask once or, with --every, through RunRepeatedly. Each
 * RunToolsTask call resets the run counters and report, builds a tree per run and applies the skip
 * lists. It then hands one request to the job engine and turns the outcome into the summary line
 * and the exit code.
 */
#include "cli/ToolsCommand.h"

#include "base/Text.h"
#include "checksumfile/ChecksumLayout.h"
#include "cli/CliFullPath.h"
#include "cli/CliJob.h"
#include "cli/CliReport.h"
#include "cli/CommandLine.h"
#include "cli/CreateCommand.h"
#include "cli/RepeatedRun.h"
#include "cli/StopSignals.h"
#include "cli/UsageError.h"
#include "files/CheckRecordInfo.h"
#include "files/FileInfo.h"
#include "files/FileKind.h"
#include "files/PathHelpers.h"
#include "jobs/JobEngine.h"
#include "jobs/ToolsTask.h"
#include "program/Program.h"
#include "program/TaskReset.h"
#include "scanning/ChecksumFileExclusion.h"
#include "scanning/DirectoryTree.h"
#include "scanning/SkipListStore.h"
#include "scanning/SkipListTree.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <memory>
#include <optional>

namespace {

// A Tools task as the command line asks for it.
struct ToolsTaskLine {
    // The first operand; it is empty when there is none, and it is refused later unless it is
    // verify, create or missing.
    std::string Name; // verify, create or missing
    std::vector<std::string> Folders;
    ListType Type;
    std::string FileName; // --name
    bool Replace = false;
    // Set only by --jobs; none leaves the thread count to CliJob.
    std::optional<std::size_t> Threads;
};

// The skip lists that are switched on, applied to a tree: the directory list for every task,
// the file list only when checksum files are created (a verify checks what its files list).
void ApplySkipLists(Program& program, JobTree& tree, bool create)
{
    ApplySkipListIfEnabled(program, tree, SkipListKind::Directories);
    if (create) ApplySkipListIfEnabled(program, tree, SkipListKind::Files);
}

// Checksum files that could not be read stand in the tree as nodes of their own.
bool ReportUnreadable(const JobTree& tree)
{
    bool allRead = true;
    for (const auto& node : tree) {
        // Nodes without Data carry no checksum file and are skipped.
        if (!node.Data || node.Data->ChecksumFileReadable) continue;
        std::cerr << "quorvane-cli: " << node.Data->FilePath << node.Data->Name
                  << ": cannot be read as a checksum file\n";
        allRead = false;
    }
    return allRead;
}

// One run of the task over the folders: the entry lines, the summary line and the report. Its
// exit code; none when a stop signal ended it early.
std::optional<int> RunToolsTask(Program& program, const ToolsTaskLine& task, CliOutput& output)
{
    RunState& run = program.Run;
    const std::string& taskName = task.Name;
    const ListType& listType = task.Type;
    const ChecksumLayout layout = listType.Layout;
    const std::string& name = task.FileName;
    const bool replace = task.Replace;
    // Each run counts and reports afresh.
    ResetRunCounters(run);
    output.Report = RunReport{};
    CliJob job(program, task.Threads);
    job.View.PrintFolders = true;
    job.View.ReplaceExisting = replace;
    // Lets the job end at its next step once a stop signal is noted.
    job.View.StopAsked = [] { return StopSignals::Received() != 0; };
    output.SetUp(job.View, task.Folders);
    bool unusable = false;
    const bool md5v4 = layout == ChecksumLayout::Md5Tree;
    // One run over all trees; the fourth MD5 layout writes one file per tree, so one run each.
    std::vector<std::vector<std::string>> runs;
    JobResult result;
    // Folders A and B give runs {A} and {B} for the fourth MD5 layout, and one run {A, B}
    // otherwise.
    if (md5v4)
        for (const std::string& folder : task.Folders) runs.push_back({folder});
    else runs.push_back(task.Folders);

    for (const std::vector<std::string>& runFolders : runs) {
        JobTree tree;
        const bool create = taskName == "create";
        run.Flags.MissingFileMode = false;
        std::size_t checksumFiles = 0;
        for (const std::string& folder : runFolders)
            checksumFiles += BuildDirectoryTree(program, tree, folder, !create);
        // Nothing to check is no success: the run does not start.
        if (!create && checksumFiles == 0) {
            std::cerr
                << "quorvane-cli tools: no checksum file (SFV, MD5, md5sum.txt, SHA or BLAKE2b list) in the folders given\n";
            // Under --every this 1 is just one run's code, so the repeating goes on.
            return 1;
        }
        ApplySkipLists(program, tree, create);
        ToolsRequest request;
        request.Tree = &tree;
        if (taskName == "verify") {
            request.Task = ToolsTask::Verify;
            // Unreadable checksum files are reported and raise the exit code to 2, but the job
            // still runs over the tree.
            unusable |= !ReportUnreadable(tree);
        } else if (taskName == "missing") {
            request.Task = ToolsTask::MissingFiles;
            unusable |= !ReportUnreadable(tree);
        } else {
            ToolsCreate created;
            created.File.Layout = layout;
            created.Digest = listType.Digest;
            // With no --name, the file is named after its folder.
            created.File.Naming = name.empty() ? FileNaming::AfterFolder : FileNaming::Custom;
            created.File.CustomFileName = name;
            created.IfExists = replace ? ExistingFile::Replace : ExistingFile::Ask;
            if (md5v4) {
                // The tree file goes in the run's single folder, named by --name or by the default
                // name.
                created.File.TreeFileFolder = IncludeTrailingDelimiter(runFolders[0]);
                created.File.TreeFileName = name.empty() ? std::string(kMd5TreeDefaultFileName) : name;
            }
            request.Task = ToolsTask::Create;
            request.Create = created;
        }
        result = job.Engine.Run(request);
        run.CurrentEntry = nullptr;
        // A stop returns at once, without job.End or the summary line; RunRepeatedly then ends its
        // loop, and a single run exits 2.
        if (StopSignals::Received() != 0) return std::nullopt;
        if (result.End != JobEnd::Completed) unusable = true;
    }
    job.End();
    // Without --replace an existing file is not overwritten; each file kept is named here and
    // makes the exit code 2.
    for (const std::string& kept : job.View.KeptFiles) {
        std::cerr << "quorvane-cli: " << kept << " exists and was kept; use --replace\n";
        unusable = true;
    }
    // Taken from the last run's result.
    const RunCounters& counters = result.Counters;
    output.Lines() << SummaryLine(counters) << std::endl;
    const bool failed = AnyEntryFailed(counters);
    // 2 outranks 1: an unreadable list or an unfinished job gives 2 even when entries failed too.
    return output.Finish(counters, unusable ? 2 : failed ? 1 : 0);
}

} // namespace

int RunToolsCommand(Program& program, const CliLine& line)
{
    // With no argument at all, the help is printed with no message.
    if (line.Items.empty() && line.Refused.empty()) return UsageError(line, "");
    // The task is the first operand; the options of a create come before or after it.
    const auto task =
        std::find_if(line.Items.begin(), line.Items.end(), [](const CliItem& item) { return !item.Option; });
    const std::string taskName = task == line.Items.end() ? std::string() : task->Value;
    std::string type;
    bool tagged = false;
    std::string name;
    bool replace = false;
    std::optional<std::size_t> threads;
    std::optional<long long> every;
    CliOutput output;
    std::vector<std::string> folders;
    // Options are matched in this order. --help wins anywhere; --jobs goes with every task but
    // missing; --quiet goes with all; --every goes only with verify; --report goes with every task
    // but create. Any other option ends a verify or missing with "unexpected argument", and the
    // switch takes it for a create.
    for (auto item = line.Items.begin(); item != line.Items.end(); ++item) {
        if (item == task) continue;
        if (!item->Option) {
            folders.push_back(CliFullPath(item->Value));
            continue;
        }
        if (item->Option->Id == OptionId::Help) {
            std::cout << CommandHelp(*line.Command);
            return 0;
        }
        if (item->Option->Id == OptionId::Jobs && taskName != "missing") {
            if (!ReadJobsOption(line, *item, threads)) return 2;
            continue;
        }
        if (item->Option->Id == OptionId::Quiet) {
            output.Quiet = true;
            continue;
        }
        if (item->Option->Id == OptionId::Every && taskName == "verify") {
            every = RepeatIntervalOf(item->Value);
            if (!every)
                return UsageError(line,
                                  "--every takes whole seconds from 1 to " + std::to_string(kLongestRepeatInterval));
            continue;
        }
        if (item->Option->Id == OptionId::Report && taskName != "create") {
            if (!output.ReadReportOption(line, *item)) return 2;
            continue;
        }
        if (taskName != "create") return UsageError(line, "unexpected argument " + item->Spelled);
        switch (item->Option->Id) {
        case OptionId::Type: type = item->Value; break;
        case OptionId::Tag: tagged = true; break;
        case OptionId::Name: name = item->Value; break;
        case OptionId::Replace: replace = true; break;
        // Reached only in a create, where --report and --every passed none of the checks above.
        case OptionId::Report: return UsageError(line, "--report goes with tools verify and tools missing");
        case OptionId::Every: return UsageError(line, "--every goes with tools verify");
        default: break;
        }
    }
    // Checked after the loop, so --help beside an unknown argument still prints help and exits 0.
    if (!line.Refused.empty()) return UsageError(line, "unexpected argument " + line.Refused);
    if (taskName != "verify" && taskName != "create" && taskName != "missing")
        return UsageError(line, "unknown task " + taskName);
    if (folders.empty()) return UsageError(line, "no folder given");
    const ListType listType = ListTypeOfOptions(type, tagged);
    const ChecksumLayout layout = listType.Layout;
    // Tested before the next check so that --tag without a usable --type gets its own message.
    if (taskName == "create" && layout == ChecksumLayout::None && tagged)
        return UsageError(line, "--tag goes with --type sha1, sha256, sha512 or blake2b");
    if (taskName == "create" && layout == ChecksumLayout::None)
        return UsageError(line, std::string("--type ") + kTypeValues + " is required");
    if (name.find('/') != std::string::npos) return UsageError(line, "--name takes a file name, not a path");
    for (const std::string& folder : folders)
        if (!GetFileInfo(folder, FileFactsSettings{}).IsDirectory) {
            std::cerr << "quorvane-cli: " << folder << ": not a folder\n";
            return 2;
        }

    const ToolsTaskLine toolsTask{.Name = taskName,
                                  .Folders = folders,
                                  .Type = listType,
                                  .FileName = name,
                                  .Replace = replace,
                                  .Threads = threads};
    if (every) {
        if (output.ReportFile == "-") return UsageError(line, "--every writes its report to a file, not to -");
        // The timer's runs: its own action for wrong files, and nobody asked anything.
        program.Run.Flags.TimerMenuActive = true;
        program.Run.Flags.Unattended = true;
        return RunRepeatedly(program, std::chrono::seconds(*every),
                             [&] { return RunToolsTask(program, toolsTask, output); });
    }
    // A single run ended by a stop signal exits 2.
    return RunToolsTask(program, toolsTask, output).value_or(2);
}
