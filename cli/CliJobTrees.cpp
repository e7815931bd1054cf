/*
 * Builds the job trees for command-line runs, from a loaded checksum list or from folders on disk,
 * and finds the subfolders and checksum files below a folder. ListFolder is the one place that
 * reads a folder. It keeps regular files that are not hidden, including links to regular files,
 * and real folders, each sorted, so every tree and list comes out in name order. FileNode gathers
 * a file's facts with settings that each builder reads once from the configuration. AddFolder
 * recurses, appending each folder node before its files and subfolders.
 */
#include "cli/CliJobTrees.h"

#include "base/Text.h"
#include "files/FileInfo.h"
#include "files/MarkerFiles.h"
#include "files/PathHelpers.h"
#include "program/Program.h"

#include <algorithm>
#include <memory>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Listing {
    std::vector<std::string> Files;
    std::vector<std::string> Folders;
};

// A folder's ordinary files and real folders, hidden ones left out, each sorted by name.
Listing ListFolder(const std::string& folder)
{
    Listing listing;
    DIR* dir = ::opendir(folder.c_str());
    // A folder that cannot be opened gives an empty listing, so its node gets no children and no
    // error is raised.
    if (!dir) return listing;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        // Skipping names that start with a dot also drops the "." and ".." entries.
        if (name.starts_with('.')) continue;
        struct stat facts {};
        const std::string path = IncludeTrailingDelimiter(folder) + name;
        // lstat does not follow links, so a link to a folder is never taken as a folder and
        // recursion never follows links; an entry gone since readdir is skipped. A link counts as
        // a file only when stat on its target shows a regular file.
        if (::lstat(path.c_str(), &facts) != 0) continue;
        if (S_ISDIR(facts.st_mode)) listing.Folders.push_back(name);
        else if (S_ISREG(facts.st_mode) || (S_ISLNK(facts.st_mode) && ::stat(path.c_str(), &facts) == 0
                                            && S_ISREG(facts.st_mode)))
            listing.Files.push_back(name);
    }
    ::closedir(dir);
    // readdir gives no order; sorting by byte value makes the output stable, with "B" before "a",
    // for example.
    std::sort(listing.Files.begin(), listing.Files.end());
    std::sort(listing.Folders.begin(), listing.Folders.end());
    return listing;
}

bool IsChecksumFileName(const std::string& name)
{
    // Matching ignores ASCII case, so "X.SFV" and "MD5SUM.TXT" count.
    const std::string lower = ToLowerAscii(name);
    return lower.ends_with(".sfv") || lower.ends_with(".md5") || lower == "md5sum.txt";
}

std::unique_ptr<tNodeInfo> FileNode(const FileFactsSettings& settings, const std::string& folder,
                                    const std::string& name)
{
    auto node = std::make_unique<tNodeInfo>();
    node->Name = name;
    // FilePath keeps the trailing delimiter, so the full path is FilePath followed by Name.
    node->FilePath = IncludeTrailingDelimiter(folder);
    const TFileInfoRec facts = GetFileInfo(node->FilePath + name, settings);
    node->Size = facts.Size;
    node->SizeText = facts.SizeText;
    node->DateText = facts.DateText;
    node->TimeText = facts.TimeText;
    // A file that does not exist is marked missing and also unreadable.
    node->FileMissing = !facts.Exists;
    node->Readable = facts.Exists;
    return node;
}

void AddFolder(JobTree& tree, std::size_t parent, const FileFactsSettings& settings, const std::string& folder,
               bool recursive, const std::vector<std::string>& leaveOut)
{
    auto folderNode = std::make_unique<tNodeInfo>();
    folderNode->Path = true;
    folderNode->Name = folder;
    // The folder node is appended first, so that its index can serve as the parent of its files
    // and subfolders.
    const std::size_t index = tree.Append(parent, folder, std::move(folderNode), 0);
    const Listing listing = ListFolder(folder);
    for (const std::string& name : listing.Files) {
        const std::string path = IncludeTrailingDelimiter(folder) + name;
        // Marker files and leaveOut entries are matched by full path, so a leaveOut entry must be
        // spelled as folder, delimiter and name to match.
        if (IsMarkerFile(path) || std::find(leaveOut.begin(), leaveOut.end(), path) != leaveOut.end()) continue;
        tree.Append(index, name, FileNode(settings, folder, name));
    }
    // Without recursive only the top folder's files are added, and its subfolders get no nodes at
    // all.
    if (!recursive) return;
    for (const std::string& name : listing.Folders)
        AddFolder(tree, index, settings, IncludeTrailingDelimiter(folder) + name, true, leaveOut);
}

} // namespace

std::string CliFullPath(const std::string& path)
{
    if (path.starts_with('/')) return ExcludeTrailingDelimiter(path);
    // getcwd fills a 4096-byte buffer; when it fails, for example because the path is longer than
    // that, the relative path is returned unchanged.
    std::string folder(4096, '\0');
    if (!::getcwd(folder.data(), folder.size())) return path;
    // The buffer is cut at the first NUL, which is where getcwd's text ends.
    folder.resize(folder.find('\0'));
    std::string full = IncludeTrailingDelimiter(folder) + path;
    while (full.size() > 2 && full.ends_with("/.")) full.resize(full.size() - 2);
    return ExcludeTrailingDelimiter(full);
}

void AddChecksumEntries(Program& program, JobTree& tree)
{
    const TChecksumRec& rec = program.Run.ChecksumRec;
    // The settings are read once and shared by every node.
    const FileFactsSettings settings = ReadFileFactsSettings(program.Config);
    for (std::size_t index = 0; index < rec.FileName.size(); ++index) {
        // Each entry's file is looked up in the checksum file's folder, and the stored checksum is
        // kept as CRC_Old.
        auto node = FileNode(settings, rec.ChecksumFileFilepath, rec.FileName[index]);
        node->CRC_Old = rec.Checksum[index];
        node->ChecksumFileFilename = rec.ChecksumFileFileName;
        // Entries become top-level nodes in the list's order, with no folder node above them.
        tree.Append(JobTree::NoParent, rec.FileName[index], std::move(node));
    }
}

void AddFolderFiles(Program& program, JobTree& tree, const std::string& folder, bool recursive,
                    const std::vector<std::string>& leaveOut)
{
    AddFolder(tree, JobTree::NoParent, ReadFileFactsSettings(program.Config), folder, recursive, leaveOut);
}

std::vector<std::string> FoldersBelow(const std::string& folder)
{
    // A worklist in which each folder's children are inserted right after it. For folder a holding
    // b and c, with b holding d, the result is a, a/b, a/b/d, a/c.
    std::vector<std::string> folders{folder};
    for (std::size_t next = 0; next < folders.size(); ++next) {
        // current is a copy because the insert below may move the vector's elements, which would
        // leave a reference dangling.
        const std::string current = folders[next];
        std::vector<std::string> below;
        for (const std::string& name : ListFolder(current).Folders) below.push_back(IncludeTrailingDelimiter(current) + name);
        folders.insert(folders.begin() + static_cast<std::ptrdiff_t>(next) + 1, below.begin(), below.end());
    }
    return folders;
}

std::vector<std::string> ChecksumFilesBelow(const std::string& folder)
{
    std::vector<std::string> files;
    // Each folder is listed a second time here to get its files. The files come out folder by
    // folder in FoldersBelow's order, sorted within each folder.
    for (const std::string& current : FoldersBelow(folder))
        for (const std::string& name : ListFolder(current).Files)
            if (IsChecksumFileName(name)) files.push_back(IncludeTrailingDelimiter(current) + name);
    return files;
}
