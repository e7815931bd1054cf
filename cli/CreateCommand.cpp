#include "cli/CreateCommand.h"

#include "checksumfile/ChecksumFileReader.h"
#include "checksumfile/ChecksumLayout.h"
#include "cli/CliFullPath.h"
#include "cli/CliJobView.h"
#include "files/CheckInfoFileRec.h"
#include "files/FileInfo.h"
#include "files/FileKind.h"
#include "files/FileOperations.h"
#include "files/PathHelpers.h"
#include "jobs/ChecksumFileNames.h"
#include "jobs/JobEngine.h"
#include "platform/FileAttributes.h"
#include "program/Program.h"
#include "scanning/ChecksumFileExclusion.h"
#include "scanning/DirectoryTree.h"

#include <fstream>
#include <iostream>
#include <unordered_set>

namespace {

constexpr const char* kUsage =
    "Usage: quorvane-cli create --type sfv|md5v1|md5v2|md5v3|md5v4 [--name FILE]\n"
    "                           [--replace | --import] [--comment-file FILE] DIR\n"
    "Writes a checksum file for the files of DIR (md5v4: of the whole tree, with paths);\n"
    "hidden files, marker files and checksum files are left out.\n"
    "  --name FILE          the checksum file's name inside DIR (default: the folder's name\n"
    "                       with \".sfv\" or \".md5\"; md5v4: \"md5sum.txt\")\n"
    "  --replace            an existing checksum file is deleted and written anew\n"
    "  --import             an existing checksum file is continued with the files it lacks\n"
    "  --comment-file FILE  the lines of FILE go into the comment block of a new SFV file\n"
    "Without --replace or --import an existing checksum file is kept and nothing is written.\n"
    "Prints \"<name>: WRITTEN\" per file (\"NOT WRITTEN (<reason>)\" for a name the layout\n"
    "cannot hold) and a summary line. Exit status: 0 all written, 1 a file could not be read\n"
    "or its name not written, 2 the folder or checksum file could not be used or the\n"
    "arguments are wrong.\n";

int Usage(const std::string& problem)
{
    if (!problem.empty()) std::cerr << "quorvane-cli create: " << problem << "\n";
    std::cerr << kUsage;
    return 2;
}

} // namespace

ChecksumLayout LayoutOfTypeOption(const std::string& type)
{
    if (type == "sfv") return ChecksumLayout::Sfv;
    if (type == "md5v1") return ChecksumLayout::Md5Plain;
    if (type == "md5v2") return ChecksumLayout::Md5Binary;
    if (type == "md5v3") return ChecksumLayout::Md5Dashed;
    if (type == "md5v4") return ChecksumLayout::Md5Tree;
    return ChecksumLayout::None;
}

int RunCreateCommand(Program& program, const std::vector<std::string>& args)
{
    ChecksumLayout layout = ChecksumLayout::None;
    std::string name;
    std::string commentFile;
    std::string folderArg;
    bool replace = false;
    bool import = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "--help") {
            std::cout << kUsage;
            return 0;
        }
        if (arg == "--type" && hasValue) layout = LayoutOfTypeOption(args[++i]);
        else if (arg == "--name" && hasValue) name = args[++i];
        else if (arg == "--comment-file" && hasValue) commentFile = args[++i];
        else if (arg == "--replace") replace = true;
        else if (arg == "--import") import = true;
        else if (arg.starts_with("--") || !folderArg.empty()) return Usage("unexpected argument " + arg);
        else folderArg = arg;
    }
    if (layout == ChecksumLayout::None) return Usage("--type sfv|md5v1|md5v2|md5v3|md5v4 is required");
    if (folderArg.empty()) return Usage("no folder given");
    if (replace && import) return Usage("--replace and --import exclude each other");
    if (name.find('/') != std::string::npos) return Usage("--name takes a file name, not a path");

    RunState& run = program.Run;
    TChecksumRec& rec = run.ChecksumRec;
    TCheckTypeRecord& checkType = run.CheckTypeRec;
    InitChecksumLists(rec);
    const std::string folder = CliFullPath(folderArg);
    if (!GetFileInfo(folder, FileFactsSettings{}).IsDirectory || !EnterFolder(program, folder)) {
        std::cerr << "quorvane-cli: " << folderArg << ": not a folder that can be entered\n";
        return 2;
    }
    const bool md5v4 = layout == ChecksumLayout::Md5Tree;
    if (name.empty())
        name = md5v4 ? "md5sum.txt" : DefaultChecksumFileName(2, "", layout == ChecksumLayout::Sfv, folder);
    rec.ChecksumFileFilepath = folder;
    rec.FileType = layout;
    name = ApplyChecksumExtension(rec, name);
    rec.ChecksumFileFileName = IncludeTrailingDelimiter(folder) + name;

    // A checksum file is continued only where it lies, never through a link to elsewhere.
    if (import && IsSymbolicLink(rec.ChecksumFileFileName)) {
        std::cerr << "quorvane-cli: " << rec.ChecksumFileFileName << ": is a symbolic link and cannot be continued\n";
        return 2;
    }
    // Continuing a file: the entries it holds are not written again. An empty one (a kill can
    // leave a new file so) holds none.
    std::unordered_set<std::string> listed;
    const TFileInfoRec existingFacts = GetFileInfo(rec.ChecksumFileFileName, FileFactsSettings{});
    if (import && existingFacts.Exists && existingFacts.Size > 0) {
        TCheckInfoFileRec checkInfo;
        const std::string existing = rec.ChecksumFileFileName;
        if (!NewReadChecksum(program, existing, checkInfo) || rec.FileType != layout) {
            std::cerr << "quorvane-cli: " << existing << ": cannot be continued as " << LayoutName(layout) << "\n";
            return 2;
        }
        for (std::string entry : rec.FileName) {
            while (entry.starts_with("./") || entry.starts_with("/")) entry.erase(0, entry.starts_with("/") ? 1 : 2);
            listed.insert(IncludeTrailingDelimiter(folder) + entry);
        }
        ResetChecksumRec(rec);
        rec.ChecksumFileFilepath = folder;
        rec.ChecksumFileFileName = existing;
    }
    rec.FileType = layout;
    checkType.Mode_SFV = layout == ChecksumLayout::Sfv;
    checkType.Mode_MD5 = !checkType.Mode_SFV;
    checkType.Mode_Create = true;
    checkType.MODE_Verify = false;
    checkType.Import_Mode = import;
    if (!commentFile.empty()) {
        std::ifstream in(CliFullPath(commentFile));
        if (!in) return Usage("cannot read " + commentFile);
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            rec.Comments.push_back(line);
        }
        rec.HasComment = !rec.Comments.empty();
    }

    JobTree tree;
    if (md5v4) BuildDirectoryTree(program, tree, folder, false);
    else ListDirectoryIntoTree(program, tree, folder);
    LeaveOutChecksumFile(run, tree, rec.ChecksumFileFileName);
    if (!listed.empty()) {
        tree.RemoveIf([&listed](std::size_t, const JobTree::Node& node) {
            const tNodeInfo* info = node.Data.get();
            return info && !info->Path && listed.count(info->FilePath + info->Name) > 0;
        });
    }

    CliJobView view(program);
    view.ReplaceExisting = replace;
    JobEngine engine(program, view, program.Sounds);
    engine.FilesTree = &tree;
    engine.Choices.CustomFileName = name;
    engine.Choices.MD5V4Name = name;
    engine.Choices.RadioSFV = layout == ChecksumLayout::Sfv;
    engine.StartCreateJob();
    view.EndProgress();
    FreeChecksumLists(rec);
    // Only a file that was there and kept is worth the hint; any other stop said its reason.
    if (!view.KeptFiles.empty()) {
        std::cerr << "quorvane-cli: " << view.KeptFiles.front() << " exists; use --replace or --import\n";
        return 2;
    }
    std::cout << SummaryLine(run.FileAmountRec) << std::endl;
    if (view.LastPage != WizardPage::Summary) return 2;
    return run.FileAmountRec.IOError + run.FileAmountRec.NotWritten > 0 ? 1 : 0;
}
