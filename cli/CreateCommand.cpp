/*
 * Runs the create job for one folder, or for a whole tree with md5v4. It reads the options into
 * locals and turns bad combinations away with exit 2. It then fills the program's shared checksum
 * list with the layout, digest, file name and comments, builds the tree of files, and hands that
 * tree to the job engine. With --import, an existing non-empty checksum file is loaded first, and
 * the files it names are kept out of the tree, so only the others are added.
 */
#include "cli/CreateCommand.h"

#include "checksumfile/ChecksumFileReader.h"
#include "checksumfile/ChecksumLayout.h"
#include "cli/CliFullPath.h"
#include "cli/CliJob.h"
#include "cli/CommandLine.h"
#include "cli/UsageError.h"
#include "files/CheckRecordInfo.h"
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
#include "scanning/SkipListTree.h"

#include <fstream>
#include <iostream>
#include <optional>
#include <utility>
#include <vector>

int RunCreateCommand(Program& program, const CliLine& line)
{
    std::string type;
    bool tagged = false;
    std::string name;
    std::string commentFile;
    std::string folderArg;
    bool replace = false;
    bool import = false;
    bool quiet = false;
    std::optional<std::size_t> threads;
    // Options may come in any order, and a later value overrides an earlier one (with two --type
    // values the last is used). Only one operand, the folder, is taken; a second is refused at
    // once.
    for (const CliItem& item : line.Items) {
        if (!item.Option) {
            if (!folderArg.empty()) return UsageError(line, "unexpected argument " + item.Value);
            folderArg = item.Value;
            continue;
        }
        switch (item.Option->Id) {
        // --help prints and returns before Refused is checked, so it wins over a bad argument that
        // follows it.
        case OptionId::Help: std::cout << CommandHelp(*line.Command); return 0;
        case OptionId::Type: type = item.Value; break;
        case OptionId::Tag: tagged = true; break;
        case OptionId::Name: name = item.Value; break;
        case OptionId::CommentFile: commentFile = item.Value; break;
        case OptionId::Replace: replace = true; break;
        case OptionId::Import: import = true; break;
        case OptionId::Quiet: quiet = true; break;
        case OptionId::Jobs:
            if (!ReadJobsOption(line, item, threads)) return 2;
            break;
        default: break;
        }
    }
    if (!line.Refused.empty()) return UsageError(line, "unexpected argument " + line.Refused);
    const ListType listType = ListTypeOfOptions(type, tagged);
    const ChecksumLayout layout = listType.Layout;
    // This tells a --type that names a layout on its own but gives none together with --tag (such
    // as md5v1 --tag) from a --type that is missing or unknown.
    if (layout == ChecksumLayout::None && tagged && LayoutOfTypeOption(type) != ChecksumLayout::None)
        return UsageError(line, "--tag goes with --type sha1, sha256, sha512 or blake2b");
    if (layout == ChecksumLayout::None) return UsageError(line, std::string("--type ") + kTypeValues + " is required");
    if (folderArg.empty()) return UsageError(line, "no folder given");
    if (replace && import) return UsageError(line, "--replace and --import exclude each other");
    // The checksum file always lies inside DIR, so a value like "sums/a.sfv" is refused.
    if (name.find('/') != std::string::npos) return UsageError(line, "--name takes a file name, not a path");

    RunState& run = program.Run;
    ChecksumList& rec = run.Checksums;
    CliJob job(program, threads);
    const std::string folder = CliFullPath(folderArg);
    // A path that does not exist, is not a folder, or cannot be entered gets the same message and
    // exit 2.
    if (!GetFileInfo(folder, FileFactsSettings{}).IsDirectory || !EnterFolder(program, folder)) {
        std::cerr << "quorvane-cli: " << folderArg << ": not a folder that can be entered\n";
        return 2;
    }
    const bool md5v4 = layout == ChecksumLayout::Md5Tree;
    const FileNaming naming = name.empty() ? FileNaming::AfterFolder : FileNaming::Custom;
    // Without --name, md5v4 uses its fixed default name and every other layout is named after the
    // folder. The layout and digest go into the shared list before ApplyChecksumExtension, which
    // is given that list.
    if (name.empty())
        name = md5v4 ? std::string(kMd5TreeDefaultFileName)
                     : DefaultChecksumFileName(FileNaming::AfterFolder, "", layout == ChecksumLayout::Sfv, folder);
    rec.ChecksumFileFolder = folder;
    rec.Layout = layout;
    rec.Digest = listType.Digest;
    name = ApplyChecksumExtension(rec, name);
    rec.ChecksumFileName = IncludeTrailingDelimiter(folder) + name;

    // A checksum file is continued only where it lies, never through a link to elsewhere.
    if (import && IsSymbolicLink(rec.ChecksumFileName)) {
        std::cerr << "quorvane-cli: " << rec.ChecksumFileName << ": is a symbolic link and cannot be continued\n";
        return 2;
    }
    // Continuing a file: the entries it holds are not written again. An empty one (a kill can
    // leave a new file so) holds none.
    std::vector<std::string> listed;
    const FileFacts existingFacts = GetFileInfo(rec.ChecksumFileName, FileFactsSettings{});
    // A checksum file that is absent or has size 0 is not loaded, so listed stays empty and the
    // job writes every file as for a new one.
    if (import && existingFacts.Exists && existingFacts.Size > 0) {
        CheckRecordInfo checkInfo;
        const std::string existing = rec.ChecksumFileName;
        // The loaded file has to have the requested layout, and, except for SFV, the same digest
        // as well; otherwise exit 2.
        if (!LoadChecksumFile(program, existing, checkInfo) || rec.Layout != layout ||
            (layout != ChecksumLayout::Sfv && rec.Digest != listType.Digest)) {
            std::cerr << "quorvane-cli: " << existing << ": cannot be continued as "
                      << LayoutName(layout, listType.Digest) << "\n";
            return 2;
        }
        // Loading filled the shared list. Its file names are kept in listed, then the list is
        // reset so the job starts empty, and the folder and path are set again.
        listed = rec.FileName;
        ResetChecksumList(rec);
        rec.ChecksumFileFolder = folder;
        rec.ChecksumFileName = existing;
    }
    // These are set again because the import branch's reset came after the first assignment.
    rec.Layout = layout;
    rec.Digest = listType.Digest;
    if (!commentFile.empty()) {
        std::ifstream in(CliFullPath(commentFile));
        if (!in) return UsageError(line, "cannot read " + commentFile);
        for (std::string comment; std::getline(in, comment);) {
            // A trailing carriage return is dropped, so CRLF files give clean lines. Empty lines
            // are kept: a file holding one empty line yields Comments {""}, and HasComment is then
            // true.
            if (!comment.empty() && comment.back() == '\r') comment.pop_back();
            rec.Comments.push_back(comment);
        }
        rec.HasComment = !rec.Comments.empty();
    }

    JobTree tree;
    // md5v4 needs the whole tree below the folder; every other layout lists the folder alone.
    if (md5v4) BuildDirectoryTree(program, tree, folder, false);
    else ListDirectoryIntoTree(program, tree, folder);
    // As in the window, the file skip list keeps its names out of a new checksum file.
    ApplySkipListIfEnabled(program, tree, SkipListKind::Files);
    // The checksum file itself and the files an imported file already names are both kept out of
    // the tree, so neither is written as an entry.
    LeaveOutChecksumFile(run, tree, rec.ChecksumFileName);
    LeaveOutListedFiles(run, tree, folder, listed);

    // Replacing is the answer to the question on an existing file.
    job.View.ReplaceExisting = replace;
    job.View.Quiet = quiet;
    CreateRequest request;
    request.Files = &tree;
    request.File = {.Layout = layout, .Naming = naming, .CustomFileName = name, .TreeFileName = name};
    request.Continue = import;
    const JobResult result = job.Engine.Run(request);
    // The view's KeptFiles and the result's counters are read only after End.
    job.End();
    // Only a file that was there and kept is worth the hint; any other stop said its reason.
    if (!job.View.KeptFiles.empty()) {
        std::cerr << "quorvane-cli: " << job.View.KeptFiles.front() << " exists; use --replace or --import\n";
        return 2;
    }
    std::cout << SummaryLine(result.Counters) << std::endl;
    if (result.End != JobEnd::Completed) return 2;
    // Failures inside a completed job give 1; for example, IOError 0 and NotWritten 2 give exit 1.
    return result.Counters.IOError + result.Counters.NotWritten > 0 ? 1 : 0;
}
