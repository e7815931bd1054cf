#include "engine/HashedFile.h"

#include "files/Percent.h"
#include "platform/LongPath.h"
#include "platform/SystemErrorText.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::int64_t kReadAheadAdviceSize = 1 << 20;

const char* KindOfSpecialFile(unsigned mode)
{
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    return "of an unknown kind";
}

} // namespace

HashedFile::~HashedFile()
{
    if (m_fd >= 0) ::close(m_fd);
}

bool HashedFile::Open(int folder, const std::string& name, bool seenRegular)
{
    // Judged before opening, since opening a device can already act on it; judged again on
    // what was opened, in case the name changed hands in between.
    const PathAt at = ReachPath(name, folder);
    if (!at.Reached) return Fail(errno);
    struct stat st {};
    if (!seenRegular) {
        if (::fstatat(at.Folder, at.Name.c_str(), &st, 0) != 0) return Fail(errno);
        if (!IsRegular(st.st_mode)) return false;
    }
    m_fd = ::openat(at.Folder, at.Name.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (m_fd < 0) return Fail(errno);
    if (::fstat(m_fd, &st) != 0) return Fail(errno);
    if (!IsRegular(st.st_mode)) return false;
    m_size = st.st_size;
    m_state = FileStateOf(st);
    // A small file is read in one go by the default read-ahead; the advice only pays off
    // where the kernel would otherwise read ahead too little.
    if (m_size >= kReadAheadAdviceSize) ::posix_fadvise(m_fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    return true;
}

long long HashedFile::Read(std::uint8_t* buffer, std::size_t size)
{
    if (m_size > 0 && m_position >= m_size) return 0;
    const std::size_t wanted =
        m_size > 0
            ? static_cast<std::size_t>(std::min<std::int64_t>(static_cast<std::int64_t>(size), m_size - m_position))
            : size;
    std::size_t filled = 0;
    while (filled < wanted) {
        const ssize_t got = ::read(m_fd, buffer + filled, wanted - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            Fail(errno);
            return -1;
        }
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    m_position += static_cast<std::int64_t>(filled);
    return static_cast<long long>(filled);
}

int HashedFile::Percent() const
{
    return static_cast<int>(::Percent(m_position, m_size));
}

std::string HashedFile::ErrorText() const
{
    // "No such device" would mislead: say what the name is instead.
    if (m_specialMode != 0) return std::string("not a regular file, ") + KindOfSpecialFile(m_specialMode);
    return SystemErrorText(m_error);
}

bool HashedFile::Fail(int code)
{
    m_error = code;
    m_specialMode = 0;
    return false;
}

bool HashedFile::IsRegular(unsigned mode)
{
    if (S_ISDIR(mode)) return Fail(EISDIR);
    if (S_ISREG(mode)) return true;
    Fail(ENODEV);
    m_specialMode = mode;
    return false;
}
