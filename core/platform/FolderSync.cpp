#include "platform/FolderSync.h"

#include "platform/FileDescriptor.h"

#include <set>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kFileFlags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

} // namespace

std::string FolderOfPath(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

void SyncFolder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

void SyncFiles(const std::vector<std::string>& paths)
{
    // One flush of each file system that holds some of them: cheaper than a flush per file and
    // its folder, even while another program keeps the disk busy, and it takes their names
    // along.
    std::set<dev_t> synced;
    for (const std::string& path : std::set<std::string>(paths.begin(), paths.end())) {
        const FileDescriptor file(::open(path.c_str(), kFileFlags));
        struct stat facts {};
        if (!file || ::fstat(file.Get(), &facts) != 0 || !synced.insert(facts.st_dev).second) continue;
        ::syncfs(file.Get());
    }
}
