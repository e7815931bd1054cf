#include "platform/RegularFile.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t kReadBlock = 65536;

// Reads until `limit` bytes are there or the file ends; false (errno set) on a read error.
bool ReadUpTo(int fd, std::string& content, std::size_t limit)
{
    char buffer[kReadBlock];
    while (content.size() < limit) {
        const ssize_t got = ::read(fd, buffer, std::min(sizeof buffer, limit - content.size()));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) break;
        content.append(buffer, static_cast<std::size_t>(got));
    }
    return true;
}

} // namespace

RegularFileRead ReadRegularFile(const std::string& path, std::string& content, std::size_t limit, Links links, int from)
{
    RegularFileRead result;
    content.clear();
    const int flags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (links == Links::Refuse ? O_NOFOLLOW : 0);
    const int fd = ::openat(from, path.c_str(), flags);
    if (fd < 0) {
        result.OpenError = errno;
        return result;
    }
    struct stat facts {};
    if (::fstat(fd, &facts) != 0) result.OpenError = errno;
    else if (!S_ISREG(facts.st_mode)) result.OpenError = EINVAL;
    if (result.OpenError != 0) {
        ::close(fd);
        return result;
    }
    // The whole file in one piece, rather than one grown to twice its size.
    if (facts.st_size > 0) content.reserve(std::min(static_cast<std::size_t>(facts.st_size) + 1, limit));
    if (!ReadUpTo(fd, content, limit)) {
        result.ReadError = errno;
    } else if (content.size() == limit) {
        // One byte more tells a file of exactly `limit` bytes from a longer one.
        std::string more;
        if (!ReadUpTo(fd, more, 1)) result.ReadError = errno;
        result.Cut = !more.empty();
    }
    ::close(fd);
    return result;
}
