#include "checksumfile/ChecksumTextFile.h"

#include "platform/RegularFile.h"

#include <algorithm>
#include <climits>

namespace {

constexpr std::size_t kTextTestBytes = 1024;
// The longest first line the text test looks through for its end: a path as long as the system
// allows, after a byte-order mark and a digest with its separators (a line we write, we read).
constexpr std::size_t kLongestLine = PATH_MAX + 64;
constexpr char kCtrlZ = '\x1A';

} // namespace

bool IsTextFile(const std::string& path, int from)
{
    std::string block;
    const RegularFileRead read = ReadRegularFile(path, block, kLongestLine, Links::Follow, from);
    if (read.OpenError != 0 || read.ReadError != 0) return false;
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
        const bool allowed =
            byte >= 32 || c == '\t' || c == '\f' || c == kCtrlZ || c == '\r' || c == '\n' || (zeroAllowed && byte == 0);
        if (!allowed) return false;
    }
    return true;
}

FileBytesResult ReadFileBytes(const std::string& path, std::string& content, int from)
{
    const RegularFileRead read = ReadRegularFile(path, content, kWholeFile, Links::Follow, from);
    return FileBytesResult{read.OpenError, read.ReadError};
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
