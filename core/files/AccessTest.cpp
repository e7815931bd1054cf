#include "files/AccessTest.h"

#include "files/PathHelpers.h"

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
    DIR* listing = ::opendir(folder.c_str());
    if (!listing) return false;
    errno = 0;
    const bool ok = ::readdir(listing) != nullptr || errno == 0;
    ::closedir(listing);
    return ok;
}

// Opens an existing regular file without creating, truncating or waiting; a special file is
// only judged by its permission bits.
bool CanOpen(const std::string& file, bool forWriting)
{
    struct stat facts {};
    if (::stat(file.c_str(), &facts) != 0) return false;
    if (!S_ISREG(facts.st_mode))
        return ::faccessat(AT_FDCWD, file.c_str(), forWriting ? W_OK : R_OK, AT_EACCESS) == 0;
    const int fd = ::open(file.c_str(), (forWriting ? O_WRONLY : O_RDONLY) | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

bool IsFolder(const std::string& path)
{
    struct stat facts {};
    return ::stat(path.c_str(), &facts) == 0 && S_ISDIR(facts.st_mode);
}

} // namespace

bool AccessTest(std::string_view path, int mode)
{
    const std::string folder = IncludeTrailingDelimiter(path);
    switch (mode) {
    case kAccessChangeInto:
        // An empty path names nothing (and not the root, as "" + "/" would).
        return !folder.empty() && ::chdir(folder.c_str()) == 0;
    case kAccessWrite:
        if (IsFolder(folder)) return CanCreateProbe(folder);
        return CanOpen(std::string(path), true);
    case kAccessRead:
        if (IsFolder(folder)) return CanList(folder);
        return CanOpen(std::string(path), false);
    default:
        return true;
    }
}
