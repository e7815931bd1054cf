#include "platform/CreateWholeFile.h"

#include "platform/WriteAll.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kNewFileMode = 0666; // less the process's umask

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Writes and asks for what the file system could not write back: 0 or the errno.
int WriteWhole(int fd, std::string_view content)
{
    if (!WriteAll(fd, content)) return errno;
    return WriteBackError(fd);
}

enum class Unnamed { Done, NotAvailable };

// The unnamed road; NotAvailable when the system or the file system has no unnamed files or
// no way to name one, and the named road must serve.
Unnamed CreateUnnamedFirst(const std::string& path, std::string_view content, int from, CreateWholeFileResult& result)
{
    const int fd = ::openat(from, FolderOf(path).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, kNewFileMode);
    if (fd < 0) {
        if (errno == EOPNOTSUPP || errno == EISDIR) return Unnamed::NotAvailable;
        result.OpenError = errno;
        return Unnamed::Done;
    }
    result.WriteError = WriteWhole(fd, content);
    Unnamed road = Unnamed::Done;
    if (result.WriteError == 0) {
        // Naming a descriptor goes through its entry in /proc.
        const std::string self = "/proc/self/fd/" + std::to_string(fd);
        if (::linkat(AT_FDCWD, self.c_str(), from, path.c_str(), AT_SYMLINK_FOLLOW) != 0) {
            const int error = errno;
            if (error == ENOENT && ::access(self.c_str(), F_OK) != 0) road = Unnamed::NotAvailable;
            else result.OpenError = error;
        }
    }
    ::close(fd);
    return road;
}

} // namespace

CreateWholeFileResult CreateWholeFile(const std::string& path, std::string_view content, int from)
{
    CreateWholeFileResult result;
    if (CreateUnnamedFirst(path, content, from, result) == Unnamed::Done) return result;

    const int fd = ::openat(from, path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, kNewFileMode);
    if (fd < 0) {
        result.OpenError = errno;
        return result;
    }
    result.WriteError = WriteWhole(fd, content);
    if (::close(fd) != 0 && result.WriteError == 0) result.WriteError = errno;
    if (result.WriteError != 0) ::unlinkat(from, path.c_str(), 0);
    return result;
}
