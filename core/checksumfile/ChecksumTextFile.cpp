#include "checksumfile/ChecksumTextFile.h"

#include <algorithm>
#include <cerrno>
#include <climits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t kTextTestBytes = 1024;
// The longest first line the text test looks through for its end: a path as long as the system
// allows, after a byte-order mark and a digest with its separators (a line we write, we read).
constexpr std::size_t kLongestLine = PATH_MAX + 64;
constexpr char kCtrlZ = '\x1A';

// Opens a regular file for reading, without waiting on special files.
int OpenRegular(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat facts {};
    if (::fstat(fd, &facts) != 0 || !S_ISREG(facts.st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    return fd;
}

// Reads up to `limit` bytes (all when limit is 0); false on a read error.
bool ReadFrom(int fd, std::string& content, std::size_t limit)
{
    char buffer[65536];
    while (limit == 0 || content.size() < limit) {
        const std::size_t want = limit == 0 ? sizeof buffer : std::min(sizeof buffer, limit - content.size());
        const ssize_t got = ::read(fd, buffer, want);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) break;
        content.append(buffer, static_cast<std::size_t>(got));
    }
    return true;
}

} // namespace

bool IsTextFile(const std::string& path)
{
    const int fd = OpenRegular(path);
    if (fd < 0) return false;
    std::string block;
    const bool read = ReadFrom(fd, block, kLongestLine);
    ::close(fd);
    if (!read) return false;
    const std::size_t lineEnd = block.find_first_of("\r\n");
    if (lineEnd == std::string::npos && block.size() == kLongestLine) return false;
    // The first block is tested, or the whole first line when that is longer.
    const std::size_t firstLine = lineEnd == std::string::npos ? block.size() : lineEnd + 1;
    block.resize(std::min(block.size(), std::max(kTextTestBytes, firstLine)));

    std::string_view bytes = block;
    bool zeroAllowed = false;
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    else if (bytes.starts_with("\xFF\xFE")) bytes.remove_prefix(2);
    else if (bytes.starts_with("\xFE\xFF")) {
        bytes.remove_prefix(2);
        zeroAllowed = true;
    }
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        const bool allowed = byte >= 32 || c == '\t' || c == '\f' || c == kCtrlZ || c == '\r' || c == '\n'
                          || (zeroAllowed && byte == 0);
        if (!allowed) return false;
    }
    return true;
}

FileBytesResult ReadFileBytes(const std::string& path, std::string& content)
{
    FileBytesResult result;
    content.clear();
    const int fd = OpenRegular(path);
    if (fd < 0) {
        result.OpenError = errno;
        return result;
    }
    if (!ReadFrom(fd, content, 0)) result.ReadError = errno;
    ::close(fd);
    return result;
}

std::vector<std::string> SplitTextLines(std::string_view content)
{
    std::vector<std::string> lines;
    content = content.substr(0, content.find(kCtrlZ));
    std::size_t start = 0;
    std::size_t index = 0;
    while (index < content.size()) {
        const char c = content[index];
        if (c != '\r' && c != '\n') {
            ++index;
            continue;
        }
        lines.emplace_back(content.substr(start, index - start));
        index += (c == '\r' && index + 1 < content.size() && content[index + 1] == '\n') ? 2 : 1;
        start = index;
    }
    if (start < content.size()) lines.emplace_back(content.substr(start));
    return lines;
}
