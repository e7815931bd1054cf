#include "scanning/ChecksumFileExclusion.h"

#include "base/Text.h"
#include "files/FileKind.h"
#include "files/PathHelpers.h"
#include "scanning/TreeRemoval.h"

#include <sys/stat.h>

#include <unordered_set>

namespace {

std::string LastName(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// An entry's name as written, without the "./" or "/" that leads some names of the fourth
// MD5 layout: the path below the checksum file's folder.
std::string_view PathBelowFolder(std::string_view name)
{
    while (name.starts_with("./") || name.starts_with("/")) name.remove_prefix(name.starts_with("/") ? 1 : 2);
    return name;
}

} // namespace

bool IsChecksumFileName(std::string_view name)
{
    // The extensions are those the file kinds name as checksum files.
    if (FileKind(name) == kKindChecksumFile) return true;
    static constexpr std::string_view kNames[] = {"SHA256SUMS", "SHA512SUMS", "SHA1SUMS", "B2SUMS"};
    for (const std::string_view known : kNames)
        if (name == known) return true;
    return name.size() == kMd5TreeDefaultFileName.size() && ToLowerAscii(name) == kMd5TreeDefaultFileName;
}

std::size_t LeaveOutChecksumFile(RunState& run, JobTree& tree, const std::string& checksumFile)
{
    // The same file may be spelt differently ("a//b", a link to the folder): an existing
    // file is recognised by its identity, a name only among the nodes of the same last name.
    struct stat target {};
    const bool exists = ::stat(checksumFile.c_str(), &target) == 0;
    const std::string targetName = LastName(checksumFile);
    return RemoveTreeNodes(run, tree, [&](std::size_t, const JobTree::Node& node) {
        const JobEntry* record = node.Data.get();
        if (record == nullptr || record->IsFolder) return false;
        const std::string path = JoinedPath(record->FilePath, record->Name);
        if (LastName(path) != targetName) return false;
        if (path == checksumFile) return true;
        struct stat facts {};
        return exists && ::stat(path.c_str(), &facts) == 0 && facts.st_dev == target.st_dev &&
               facts.st_ino == target.st_ino;
    });
}

std::size_t LeaveOutChecksumFileInEveryFolder(RunState& run, JobTree& tree, const std::string& name)
{
    return RemoveTreeNodes(run, tree, [&](std::size_t, const JobTree::Node& node) {
        const JobEntry* record = node.Data.get();
        return record != nullptr && !record->IsFolder && record->Name == name;
    });
}

std::size_t LeaveOutListedFiles(RunState& run, JobTree& tree, const std::string& folder,
                                const std::vector<std::string>& listedNames)
{
    std::unordered_set<std::string_view> below;
    for (const std::string& name : listedNames) below.insert(PathBelowFolder(name));
    const std::string folderPrefix = IncludeTrailingDelimiter(folder);
    return RemoveTreeNodes(run, tree, [&](std::size_t, const JobTree::Node& node) {
        const JobEntry* entry = node.Data.get();
        if (entry == nullptr || entry->IsFolder) return false;
        const std::string path = entry->FilePath + entry->Name;
        return path.starts_with(folderPrefix) && below.count(std::string_view(path).substr(folderPrefix.size())) > 0;
    });
}
