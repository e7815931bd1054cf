#include "checksumfile/ChecksumLayout.h"

#include <algorithm>

namespace {

constexpr std::string_view kSfvCommentMarker = ";!SFV_COM";
constexpr std::size_t kMd5Digits = 32;

bool IsHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// The character at a position counted from 1, or 0 beyond the end.
char At(std::string_view line, std::size_t position)
{
    return position >= 1 && position <= line.size() ? line[position - 1] : '\0';
}

bool IsSfvMarker(std::string_view line)
{
    return line.starts_with(kSfvCommentMarker);
}

// Exactly 8 hexadecimal digits among the last 9 characters.
bool EndsWithCrc(std::string_view line)
{
    const std::string_view tail = line.size() > 9 ? line.substr(line.size() - 9) : line;
    return std::count_if(tail.begin(), tail.end(), IsHexDigit) == 8;
}

bool LooksLikeSfv(const std::vector<std::string>& lines)
{
    for (const std::string& line : lines) {
        if (line.empty()) continue;
        if (IsSfvMarker(line) || EndsWithCrc(line)) return true;
    }
    return false;
}

bool LooksLikeMd5V4(const std::vector<std::string>& lines)
{
    return std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.size() >= 35 && (At(line, 34) == ' ' || At(line, 34) == '*')
            && line.find_first_of("/\\") != std::string::npos;
    });
}

bool LooksLikeMd5V2(const std::vector<std::string>& lines)
{
    return std::any_of(lines.begin(), lines.end(), [](const std::string& line) { return line.find('*') == 33; });
}

bool LooksLikeMd5V1(const std::vector<std::string>& lines)
{
    return !lines.empty() && lines.front().find(' ') == 32;
}

bool LooksLikeMd5V3(const std::vector<std::string>& lines)
{
    if (lines.empty() || lines.front().size() < 20) return false;
    const std::string& first = lines.front();
    return At(first, 5) == '-' && At(first, 10) == '-' && At(first, 15) == '-' && At(first, 20) == '-';
}

// Deletes the characters 5, 10, ..., 35 of the line as read, whatever they are.
void RemoveDashes(std::string& line)
{
    std::string result;
    result.reserve(line.size());
    for (std::size_t index = 0; index < line.size(); ++index) {
        const std::size_t position = index + 1;
        if (position % 5 == 0 && position <= 35) continue;
        result += line[index];
    }
    line = std::move(result);
}

// Characters from a position (counted from 1) to the end.
std::string From(std::string_view line, std::size_t position)
{
    return position <= line.size() ? std::string(line.substr(position - 1)) : std::string();
}

} // namespace

std::string LayoutName(std::uint8_t fileType)
{
    switch (fileType) {
    case kFileTypeSfv: return "SFV";
    case kFileTypeMd5V1: return "MD5 V1";
    case kFileTypeMd5V2: return "MD5 V2";
    case kFileTypeMd5V3: return "MD5 V3";
    case kFileTypeMd5V4: return "MD5 V4";
    default: return {};
    }
}

std::uint8_t RecognizeLayout(std::vector<std::string>& lines)
{
    if (LooksLikeSfv(lines)) return kFileTypeSfv;
    if (LooksLikeMd5V4(lines)) return kFileTypeMd5V4;
    if (LooksLikeMd5V2(lines)) return kFileTypeMd5V2;
    if (LooksLikeMd5V1(lines)) return kFileTypeMd5V1;
    if (LooksLikeMd5V3(lines)) {
        for (std::string& line : lines) RemoveDashes(line);
        return kFileTypeMd5V3;
    }
    return kFileTypeNone;
}

SfvComments CollectSfvComments(const std::vector<std::string>& lines)
{
    SfvComments result;
    std::size_t open = lines.size();
    for (std::size_t index = 0; index + 1 < lines.size(); ++index) {
        if (IsSfvMarker(lines[index])) {
            open = index;
            break;
        }
    }
    std::size_t close = lines.size();
    for (std::size_t index = open + 1; index < lines.size(); ++index) {
        if (IsSfvMarker(lines[index])) {
            close = index;
            break;
        }
        result.Comments.push_back(lines[index]);
    }
    result.HasComment = !result.Comments.empty();
    // Without a closing marker every line after the opening one is a comment: no entries.
    result.StartLine = result.HasComment ? close : 0;
    return result;
}

bool IsEntryLine(std::string_view line)
{
    return line.size() >= 2 && line.front() != ';' && line.front() != '#';
}

std::string EntryName(std::uint8_t fileType, std::string_view line)
{
    switch (fileType) {
    case kFileTypeSfv: return line.size() > 9 ? std::string(line.substr(0, line.size() - 9)) : std::string();
    case kFileTypeMd5V1:
        // md5sum's own text layout puts two blanks between digest and name.
        return At(line, 34) == ' ' ? From(line, 35) : From(line, 34);
    case kFileTypeMd5V3: return From(line, 34);
    case kFileTypeMd5V2: return From(line, 35);
    case kFileTypeMd5V4: {
        std::string name = From(line, 35);
        return name.starts_with("./") ? name : "./" + name;
    }
    default: return {};
    }
}

std::string EntryChecksum(std::uint8_t fileType, std::string_view line)
{
    if (fileType == kFileTypeSfv) return std::string(line.size() > 8 ? line.substr(line.size() - 8) : line);
    return std::string(line.substr(0, std::min(line.size(), kMd5Digits)));
}

bool IsWellFormedChecksum(std::string_view checksum, bool md5)
{
    constexpr std::size_t kCrcDigits = 8;
    return checksum.size() == (md5 ? kMd5Digits : kCrcDigits) && std::all_of(checksum.begin(), checksum.end(), IsHexDigit);
}
