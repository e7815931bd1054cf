#include "files/AccessTest.h"

#include "files/PathHelpers.h"
#include "platform/CurrentFolder.h"
#include "platform/FileAttributes.h"
#include "platform/LongPath.h"

#include <cerrno>
#include <string>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* kProbeName = "writetest";

bool CanCreateProbe(const std::string& folder)
{
    std::string probe = folder + kProbeName;
    int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0 && errno == EEXIST) {
        // The name is taken (perhaps by the user's own file): probe with a name of our own.
        probe = folder + kProbeName + "-XXXXXX";
        fd = ::mkostemp(probe.data(), O_CLOEXEC);
    }
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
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
        return {CanList(folder), CanCreateProbe(folder)};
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
        return !folder.empty() && ChangeCurrentFolder(folder);
    if (mode != kAccessWrite && mode != kAccessRead) return true;
    // One look decides between a folder, a file and nothing at all.
    const std::string file(path);
    const PathAt at = ReachPath(file);
    struct stat facts {};
    if (file.empty() || !at.Reached || ::fstatat(at.Folder, at.Name.c_str(), &facts, 0) != 0) return false;
    if (S_ISDIR(facts.st_mode)) return mode == kAccessWrite ? CanCreateProbe(folder) : CanList(folder);
    return CanOpen(file, S_ISREG(facts.st_mode), mode == kAccessWrite);
}

ReadWriteAccess AccessTestReadWrite(std::string_view path, const FileEntry& entry)
{
    if (!entry.Found || path.empty()) return {};
    if ((entry.Attributes & kAttrDirectory) != 0) return ReadWriteOf(path, Kind::Folder);
    return ReadWriteOf(path, (entry.Attributes & kAttrSystem) != 0 ? Kind::Special : Kind::File);
}
