#include "platform/FolderSync.h"

#include "platform/FileDescriptor.h"

#include <cstdlib>
#include <cstring>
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
    const std::set<std::string> files(paths.begin(), paths.end());
    const char* way = std::getenv("QUORVANE_SYNC");
    if (way && std::strcmp(way, "syncfs") == 0) {
        std::set<dev_t> synced;
        for (const std::string& path : files) {
            const FileDescriptor file(::open(path.c_str(), kFileFlags));
            struct stat facts {};
            if (!file || ::fstat(file.Get(), &facts) != 0 || !synced.insert(facts.st_dev).second) continue;
            ::syncfs(file.Get());
        }
        return;
    }
    // Writing starts for all of them at once, so that one commit of the file system's journal
    // takes them all; each then only waits for its own data.
    for (const std::string& path : files) {
        const FileDescriptor file(::open(path.c_str(), kFileFlags));
        if (file) ::sync_file_range(file.Get(), 0, 0, SYNC_FILE_RANGE_WRITE);
    }
    std::set<std::string> folders;
    for (const std::string& path : files) {
        const FileDescriptor file(::open(path.c_str(), kFileFlags));
        if (file) ::fsync(file.Get());
        folders.insert(FolderOfPath(path));
    }
    for (const std::string& folder : folders) SyncFolder(folder);
}
