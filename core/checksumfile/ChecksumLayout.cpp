#include "checksumfile/ChecksumLayout.h"

#include "base/Text.h"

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

bool AllHex(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), IsHexDigit);
}

// md5sum marks a line whose name holds a backslash or a line break with a leading "\" and
// writes those characters as "\\", "\n" (and "\r"); the digest follows the mark.
bool IsEscapedMd5Line(std::string_view line)
{
    return line.size() > kMd5Digits && line.front() == '\\' && AllHex(line.substr(1, kMd5Digits));
}

// The line as its layout sees it: an escaped md5sum line without its mark.
std::string_view Unmarked(std::string_view line)
{
    return IsEscapedMd5Line(line) ? line.substr(1) : line;
}

std::string Unescaped(std::string_view name)
{
    std::string result;
    result.reserve(name.size());
    for (std::size_t index = 0; index < name.size(); ++index) {
        if (name[index] != '\\' || index + 1 == name.size()) {
            result += name[index];
            continue;
        }
        const char next = name[++index];
        result += next == 'n' ? '\n' : next == 'r' ? '\r' : next;
    }
    return result;
}

// Whether one entry line parses under a layout: a name, and a checksum where the layout puts
// it. The MD5 layouts share "32 hexadecimal digits, a blank, the name".
bool HasMd5Digest(std::string_view line)
{
    return line.size() > kMd5Digits + 1 && AllHex(line.substr(0, kMd5Digits)) && line[kMd5Digits] == ' ';
}

bool ParsesAsSfv(std::string_view line)
{
    return line.size() >= 10 && (line[line.size() - 9] == ' ' || line[line.size() - 9] == '\t') &&
           AllHex(line.substr(line.size() - 8));
}

bool ParsesAsMd5V4(std::string_view line)
{
    line = Unmarked(line);
    return HasMd5Digest(line) && line.size() >= 35 && (line[33] == ' ' || line[33] == '*');
}

bool ParsesAsMd5V2(std::string_view line)
{
    line = Unmarked(line);
    return HasMd5Digest(line) && line.size() >= 35 && line[33] == '*';
}

bool ParsesAsMd5V1(std::string_view line)
{
    return HasMd5Digest(Unmarked(line));
}

bool ParsesAsMd5V3(std::string_view line)
{
    if (line.size() < 41 || line[39] != ' ') return false;
    for (std::size_t index = 0; index < 39; ++index) {
        const bool dash = (index + 1) % 5 == 0;
        if (dash ? line[index] != '-' : !IsHexDigit(line[index])) return false;
    }
    return true;
}

// A path below the folder: only the fourth layout carries them. An escaped line's
// backslashes are escapes, and elsewhere a backslash is an ordinary character of a name.
bool NamesASubfolder(std::string_view line)
{
    const std::string_view name = Unmarked(line).substr(std::min(line.size(), kMd5Digits));
    if (IsEscapedMd5Line(line)) return name.find('/') != std::string_view::npos;
    // A backslash separates only in the form such a writer gives the paths, ".\\sub\\a.iso".
    return name.find('/') != std::string_view::npos || Trim(name).starts_with(".\\");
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

std::string LayoutName(ChecksumLayout layout)
{
    switch (layout) {
    case ChecksumLayout::Sfv: return "SFV";
    case ChecksumLayout::Md5Plain: return "MD5 V1";
    case ChecksumLayout::Md5Binary: return "MD5 V2";
    case ChecksumLayout::Md5Dashed: return "MD5 V3";
    case ChecksumLayout::Md5Tree: return "MD5 V4";
    default: return {};
    }
}

int LayoutChoiceIndex(ChecksumLayout layout)
{
    return static_cast<int>(layout) - static_cast<int>(ChecksumLayout::Sfv);
}

ChecksumLayout RecognizeLayout(std::vector<std::string>& lines)
{
    const ChecksumLayout layout = DetectLayout(lines);
    if (layout == ChecksumLayout::Md5Dashed) RemoveDigestDashes(lines);
    return layout;
}

ChecksumLayout DetectLayout(const std::vector<std::string>& lines)
{
    // An SFV comment block settles it before any entry is looked at.
    for (const std::string& line : lines) {
        if (line.empty()) continue;
        if (IsSfvMarker(line)) return ChecksumLayout::Sfv;
    }
    // How many entry lines parse under each layout, in the order of the rules.
    struct Candidate {
        ChecksumLayout Type;
        bool (*Parses)(std::string_view);
        std::size_t Count = 0;
    };
    Candidate candidates[] = {
        {ChecksumLayout::Sfv, ParsesAsSfv},         {ChecksumLayout::Md5Tree, ParsesAsMd5V4},
        {ChecksumLayout::Md5Binary, ParsesAsMd5V2}, {ChecksumLayout::Md5Plain, ParsesAsMd5V1},
        {ChecksumLayout::Md5Dashed, ParsesAsMd5V3},
    };
    std::size_t entries = 0;
    bool subfolders = false;
    for (const std::string& line : lines) {
        if (!IsEntryLine(line)) continue;
        ++entries;
        for (Candidate& candidate : candidates) candidate.Count += candidate.Parses(line) ? 1 : 0;
        subfolders = subfolders || NamesASubfolder(line);
    }
    // The fourth layout is the one with paths: without any, the plain layouts read the file.
    if (!subfolders) candidates[1].Count = 0;
    // Every entry parsing decides; among several that fit, a 32-digit digest makes it MD5
    // (a name may well end in 8 hexadecimal digits), then the order of the rules. Where no
    // layout takes every line, the one that takes the most does, so that a broken line is
    // reported as what it is rather than hiding the whole file.
    const Candidate* chosen = nullptr;
    for (const Candidate& candidate : candidates) {
        if (candidate.Count == 0) continue;
        if (!chosen) {
            chosen = &candidate;
            continue;
        }
        const bool fitsAll = candidate.Count == entries;
        const bool chosenFitsAll = chosen->Count == entries;
        if (fitsAll && chosenFitsAll) {
            if (chosen->Type == ChecksumLayout::Sfv) chosen = &candidate;
        } else if (fitsAll || (!chosenFitsAll && candidate.Count > chosen->Count)) {
            chosen = &candidate;
        }
    }
    return chosen ? chosen->Type : ChecksumLayout::None;
}

void RemoveDigestDashes(std::vector<std::string>& lines)
{
    for (std::string& line : lines) RemoveDashes(line);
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

std::string EntryName(ChecksumLayout fileType, std::string_view line)
{
    if (fileType == ChecksumLayout::Sfv)
        return line.size() > 9 ? std::string(line.substr(0, line.size() - 9)) : std::string();
    const bool escaped = IsEscapedMd5Line(line);
    line = Unmarked(line);
    std::string name;
    switch (fileType) {
    case ChecksumLayout::Md5Plain:
    case ChecksumLayout::Md5Tree:
        // md5sum puts a blank (text) or "*" (binary) between digest and name; ours writes one
        // blank, and two where the name itself begins with a blank or "*".
        name = At(line, 34) == ' ' || At(line, 34) == '*' ? From(line, 35) : From(line, 34);
        break;
    case ChecksumLayout::Md5Dashed: name = From(line, 34); break;
    case ChecksumLayout::Md5Binary: name = From(line, 35); break;
    default: return {};
    }
    if (escaped) name = Unescaped(name);
    // An absolute path names its file wherever it is; other paths of the fourth layout are
    // relative to the folder.
    if (fileType == ChecksumLayout::Md5Tree && !name.starts_with("./") && !name.starts_with('/')) name.insert(0, "./");
    return name;
}

std::string EntryChecksum(ChecksumLayout fileType, std::string_view line)
{
    if (fileType == ChecksumLayout::Sfv) return std::string(line.size() > 8 ? line.substr(line.size() - 8) : line);
    line = Unmarked(line);
    return std::string(line.substr(0, std::min(line.size(), kMd5Digits)));
}

bool IsWellFormedChecksum(std::string_view checksum, bool md5)
{
    constexpr std::size_t kCrcDigits = 8;
    return checksum.size() == (md5 ? kMd5Digits : kCrcDigits) && AllHex(checksum);
}
