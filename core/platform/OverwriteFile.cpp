#include "platform/OverwriteFile.h"

#include "platform/FileDescriptor.h"
#include "platform/WriteAll.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

int OverwriteFile(const std::string& path, std::string_view content, mode_t mode)
{
    constexpr int kFlags = O_WRONLY | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    FileDescriptor file(::open(path.c_str(), kFlags));
    if (!file && errno == ENOENT) file = FileDescriptor(::open(path.c_str(), kFlags | O_CREAT | O_EXCL, mode));
    if (!file) return errno;
    struct stat facts {};
    if (::fstat(file.Get(), &facts) != 0) return errno;
    if (!S_ISREG(facts.st_mode)) return EINVAL;
    // Written through one name, the text would change under the others too.
    if (facts.st_nlink > 1) return EMLINK;
    if (!WriteAll(file.Get(), content)) {
        const int error = errno;
        // An empty file reads as none; half a text might not.
        if (::ftruncate(file.Get(), 0) != 0) return errno;
        return error;
    }
    if (facts.st_size > static_cast<off_t>(content.size()) &&
        ::ftruncate(file.Get(), static_cast<off_t>(content.size())) != 0)
        return errno;
    return 0;
}
