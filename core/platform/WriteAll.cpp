#include "platform/WriteAll.h"

#include <cerrno>
#include <unistd.h>

bool WriteAll(int fd, std::string_view data)
{
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t wrote = ::write(fd, data.data() + done, data.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote == 0) errno = EIO;
        if (wrote <= 0) return false;
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

int WriteBackError(int fd)
{
    // Every close of a descriptor asks the file system, so closing a copy does.
    const int copy = ::dup(fd);
    if (copy < 0) return errno;
    return ::close(copy) == 0 ? 0 : errno;
}
