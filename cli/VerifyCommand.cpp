#include "cli/VerifyCommand.h"

#include "base/Text.h"
#include "checksumfile/ChecksumFileReader.h"
#include "cli/CliFullPath.h"
#include "cli/CliJobView.h"
#include "jobs/JobEngine.h"
#include "program/Program.h"
#include "scanning/DirectoryTree.h"

#include <iostream>

namespace {

constexpr const char* kUsage =
    "Usage: quorvane-cli verify [--quick | --full] FILE...\n"
    "Verifies every file each SFV or MD5 file lists and prints one line per entry:\n"
    "  <name>: OK | FAILED | MISSING | SKIPPED | I/O ERROR (<reason>) | INVALID (<reason>)\n"
    "then \"Passed N, Failed N, Skipped N, Missing N, I/O errors N\" (and \", Invalid entries N\"\n"
    "when lines hold no usable checksum). A checksum file of the job that a list names is\n"
    "skipped with a note, never judged.\n"
    "  --quick  files the folder's check record lists as verified are not read again\n"
    "  --full   every file is read (default: the VerifyMode setting)\n"
    "Wrong files get the bad-file action of the settings; a confirmed delete is answered No.\n"
    "Exit status: 0 all correct, 1 a file wrong, missing or unreadable, a line invalid or a\n"
    "checksum file without entries, 2 a checksum file could not be read or the arguments\n"
    "are wrong.\n";

} // namespace

int RunVerifyCommand(Program& program, const std::vector<std::string>& args)
{
    bool quick = program.Config.ReadConfigBool("VerifyMode", "QuickMode");
    std::vector<std::string> files;
    for (const std::string& arg : args) {
        if (arg == "--help") {
            std::cout << kUsage;
            return 0;
        }
        if (arg == "--quick") quick = true;
        else if (arg == "--full") quick = false;
        else if (arg.starts_with("--")) {
            std::cerr << "Unknown option: " << arg << "\n" << kUsage;
            return 2;
        } else files.push_back(arg);
    }
    if (files.empty()) {
        std::cerr << kUsage;
        return 2;
    }

    RunState& run = program.Run;
    InitChecksumLists(run.ChecksumRec);
    CliJobView view(program);
    JobEngine engine(program, view, program.Sounds);
    bool unreadable = false;
    bool empty = false;
    bool stopped = false;
    // The jobs of one run state add up their counters.
    TFileAmountRecord counters = run.FileAmountRec;
    for (const std::string& file : files) {
        // The wizard's road: the tree lists the checksum file's entries below its folder.
        run.CheckTypeRec.MODE_Verify = true;
        run.ChecksumRec.ChecksumFileFileName = CliFullPath(file);
        JobTree tree;
        ListDirectoryIntoTree(program, tree, "");
        if (tree.Empty()) {
            std::cerr << "quorvane-cli: " << file << ": " << ReplaceAll(run.ChecksumRec.IONote, "\r\n", " ") << "\n";
            unreadable = true;
            continue;
        }
        if (run.ChecksumRec.FileName.empty()) {
            // Nothing was checked: no success to report.
            std::cerr << "quorvane-cli: " << file << ": the checksum file holds no entries\n";
            empty = true;
            continue;
        }
        run.CheckTypeRec.Mode_Create = false;
        run.CheckTypeRec.QuickVerifyMode = quick;
        run.FileAmountRec.GoodSingle = 0;
        run.FileAmountRec.TotalBytes = 0;
        engine.FilesTree = &tree;
        engine.ChecksumFileLoaded = true;
        const JobResult result = engine.RunSingleJob();
        stopped |= result.End != JobEnd::Completed;
        counters = result.Counters;
        run.CurrentNodeInfo = nullptr;
    }
    view.EndProgress();
    FreeChecksumLists(run.ChecksumRec);
    std::cout << SummaryLine(counters) << std::endl;
    if (unreadable || stopped) return 2;
    return empty || counters.BAD + counters.MissingFiles + counters.IOError + counters.InvalidEntries > 0 ? 1 : 0;
}
