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

// Opens an existing regular file without creating, truncating or waiting; a special file is
// only judged by its permission bits.
bool CanOpen(const std::string& file, bool isRegular, bool forWriting)
{
    const PathAt at = ReachPath(file);
    if (!at.Reached) return false;
    if (!isRegular) return ::faccessat(at.Folder, at.Name.c_str(), forWriting ? W_OK : R_OK, AT_EACCESS) == 0;
    const int fd =
        ::openat(at.Folder, at.Name.c_str(), (forWriting ? O_WRONLY : O_RDONLY) | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

enum class Kind { Folder, File, Special };

ReadWriteAccess ReadWriteOf(std::string_view path, Kind kind)
{
    const std::string file(path);
    if (kind == Kind::Folder) {
        const std::string folder = IncludeTrailingDelimiter(path);
        return {CanList(folder), CanCreateIn(folder)};
    }
    if (kind == Kind::File) {
        const int fd = ::open(file.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
            ::close(fd);
            return {true, true};
        }
    }
    return {CanOpen(file, kind == Kind::File, false), CanOpen(file, kind == Kind::File, true)};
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
    return CanOpen(file, S_ISREG(facts.st_mode), mode == kAccessWrite);
}

ReadWriteAccess AccessTestReadWrite(std::string_view path, const FileEntry& entry)
{
    if (!entry.Found || path.empty()) return {};
    if ((entry.Attributes & kAttrDirectory) != 0) return ReadWriteOf(path, Kind::Folder);
    return ReadWriteOf(path, (entry.Attributes & kAttrSystem) != 0 ? Kind::Special : Kind::File);
}
