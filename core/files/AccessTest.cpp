#include "files/AccessTest.h"

#include "files/PathHelpers.h"
#include "platform/FileAttributes.h"
#include "platform/LongPath.h"

#include <cerrno>
#include <string>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Whether a new file can be made in the folder: the system answers from the user's search and
// write permissions, a read-only mount and an immutable folder. A probe file instead could be
// left behind by a kill, and its name could meet a file of the user's.
bool CanCreateIn(const std::string& folder)
{
    const PathAt at = ReachPath(folder);
    return at.Reached && ::faccessat(at.Folder, at.Name.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

// What changing into the folder would ask: a folder (through links) that the user may search.
bool CanEnter(const std::string& folder)
{
    const PathAt at = ReachPath(folder);
    struct stat facts {};
    return at.Reached && ::fstatat(at.Folder, at.Name.c_str(), &facts, 0) == 0 && S_ISDIR(facts.st_mode) &&
           ::faccessat(at.Folder, at.Name.c_str(), X_OK, AT_EACCESS) == 0;
}

bool CanList(const std::string& folder)
{
    DIR* listing = OpenFolderListing(folder);
    if (!listing) return false;
    errno = 0;
    const bool ok = ::readdir(listing) != nullptr || errno == 0;
    ::closedir(listing);
    return ok;
}

// Whether the file could be opened for reading or writing (R_OK, W_OK or both). The system
// answers from what opening would ask (the user's permissions and groups, a read-only mount, an
// immutable file) without opening it: a special file cannot block or be acted on, and a regular
// file is opened only once in a job, to be read.
bool MayOpen(const std::string& file, int how, int from = AT_FDCWD)
{
    const PathAt at = ReachPath(file, from);
    return at.Reached && ::faccessat(at.Folder, at.Name.c_str(), how, AT_EACCESS) == 0;
}

// Mostly both are allowed, and one question answers both.
ReadWriteAccess FileReadWrite(const std::string& file, int from = AT_FDCWD)
{
    if (MayOpen(file, R_OK | W_OK, from)) return {true, true};
    return {MayOpen(file, R_OK, from), MayOpen(file, W_OK, from)};
}

ReadWriteAccess ReadWriteOf(std::string_view path, bool folder)
{
    if (folder) {
        const std::string listed = IncludeTrailingDelimiter(path);
        return {CanList(listed), CanCreateIn(listed)};
    }
    return FileReadWrite(std::string(path));
}

} // namespace

bool AccessTest(std::string_view path, int mode)
{
    const std::string folder = IncludeTrailingDelimiter(path);
    if (mode == kAccessChangeInto)
        // An empty path names nothing (and not the root, as "" + "/" would).
        return !folder.empty() && CanEnter(folder);
    if (mode != kAccessWrite && mode != kAccessRead) return true;
    // One look decides between a folder, a file and nothing at all.
    const std::string file(path);
    const PathAt at = ReachPath(file);
    struct stat facts {};
    if (file.empty() || !at.Reached || ::fstatat(at.Folder, at.Name.c_str(), &facts, 0) != 0) return false;
    if (S_ISDIR(facts.st_mode)) return mode == kAccessWrite ? CanCreateIn(folder) : CanList(folder);
    return MayOpen(file, mode == kAccessWrite ? W_OK : R_OK);
}

ReadWriteAccess AccessTestReadWrite(std::string_view path, const FileEntry& entry)
{
    if (!entry.Found || path.empty()) return {};
    return ReadWriteOf(path, (entry.Attributes & kAttrDirectory) != 0);
}

ReadWriteAccess AccessTestReadWriteAt(int from, const std::string& name, const FileEntry& entry)
{
    if (!entry.Found || name.empty()) return {};
    return FileReadWrite(name, from);
}
