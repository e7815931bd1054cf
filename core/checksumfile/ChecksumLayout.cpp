#include "checksumfile/ChecksumLayout.h"

#include "base/Text.h"

#include <algorithm>
#include <optional>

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

// The lines of the longer digests, as sha256sum and b2sum write them (with or without --tag).
// A leading "\" marks a name written with md5sum's escapes, in both forms.
std::string_view WithoutMark(std::string_view line)
{
    return line.starts_with('\\') ? line.substr(1) : line;
}

// The digest of a plain line: the hexadecimal digits before the first blank.
std::string_view PlainDigest(std::string_view line)
{
    line = WithoutMark(line);
    return line.substr(0, std::min(line.size(), line.find(' ')));
}

// The name of a plain line: after the digest's blank and an optional " " or "*" (the mode).
std::string_view PlainName(std::string_view line)
{
    line = WithoutMark(line);
    const std::size_t blank = line.find(' ');
    if (blank == std::string_view::npos) return {};
    std::string_view name = line.substr(blank + 1);
    if (name.starts_with(' ') || name.starts_with('*')) name.remove_prefix(1);
    return name;
}

// "digits, a blank, a name": the plain line of a digest of `digits` hexadecimal digits.
bool ParsesAsPlainDigest(std::string_view line, std::size_t digits)
{
    const std::string_view digest = PlainDigest(line);
    return digest.size() == digits && AllHex(digest) && !PlainName(line).empty();
}

// The parts of a tag line, "SHA256 (name) = digest"; the name runs to the last ") = ".
struct TagLine {
    HashKind Kind = HashKind::Md5;
    std::string_view Name;
    std::string_view Digest;
};

constexpr HashKind kTaggedKinds[] = {HashKind::Md5, HashKind::Sha1, HashKind::Sha256, HashKind::Sha512,
                                     HashKind::Blake2b};

std::optional<TagLine> ParseTagLine(std::string_view line)
{
    line = WithoutMark(line);
    for (const HashKind kind : kTaggedKinds) {
        const std::string_view tag = HashTag(kind);
        if (!line.starts_with(tag) || line.substr(tag.size()).substr(0, 2) != " (") continue;
        const std::string_view rest = line.substr(tag.size() + 2);
        const std::size_t close = rest.rfind(") = ");
        if (close == std::string_view::npos || close == 0) return std::nullopt;
        return TagLine{kind, rest.substr(0, close), rest.substr(close + 4)};
    }
    return std::nullopt;
}

bool ParsesAsTagged(std::string_view line, HashKind kind)
{
    const std::optional<TagLine> tagged = ParseTagLine(line);
    return tagged && tagged->Kind == kind && tagged->Digest.size() == HexDigits(kind) && AllHex(tagged->Digest);
}

// b2sum's plain lines have SHA-512's length: the list's name tells them apart.
bool NamedAsBlake2List(std::string_view fileName)
{
    const std::string name = ToLowerAscii(fileName);
    return name == "b2sums" || name.ends_with(".b2") || name.ends_with(".blake2b");
}

// The layout of the longer digests that most entry lines parse under.
RecognizedList RecognizeLongerDigests(const std::vector<std::string>& lines, std::string_view fileName)
{
    struct Candidate {
        ChecksumLayout Type;
        HashKind Kind;
        std::size_t Count = 0;
    };
    // In order of preference where two take as many lines.
    Candidate candidates[] = {
        {ChecksumLayout::DigestPlain, HashKind::Sha256},  {ChecksumLayout::DigestPlain, HashKind::Sha512},
        {ChecksumLayout::DigestPlain, HashKind::Sha1},    {ChecksumLayout::DigestTagged, HashKind::Sha256},
        {ChecksumLayout::DigestTagged, HashKind::Sha512}, {ChecksumLayout::DigestTagged, HashKind::Blake2b},
        {ChecksumLayout::DigestTagged, HashKind::Sha1},   {ChecksumLayout::DigestTagged, HashKind::Md5},
    };
    for (const std::string& line : lines) {
        if (!IsEntryLine(line)) continue;
        for (Candidate& candidate : candidates) {
            const bool parses = candidate.Type == ChecksumLayout::DigestTagged
                                    ? ParsesAsTagged(line, candidate.Kind)
                                    : ParsesAsPlainDigest(line, HexDigits(candidate.Kind));
            candidate.Count += parses ? 1 : 0;
        }
    }
    const Candidate* chosen = nullptr;
    for (const Candidate& candidate : candidates)
        if (candidate.Count > 0 && (!chosen || candidate.Count > chosen->Count)) chosen = &candidate;
    if (!chosen) return {};
    RecognizedList result{chosen->Type, chosen->Kind, false, chosen->Count};
    if (chosen->Type == ChecksumLayout::DigestPlain && chosen->Kind == HashKind::Sha512) {
        result.Digest = NamedAsBlake2List(fileName) ? HashKind::Blake2b : HashKind::Sha512;
        result.TakenByLength = true;
    }
    return result;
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

std::string LayoutName(ChecksumLayout layout, HashKind digest)
{
    if (layout == ChecksumLayout::DigestPlain) return std::string(HashName(digest));
    if (layout == ChecksumLayout::DigestTagged) return std::string(HashName(digest)) + " tagged";
    return LayoutName(layout);
}

ChecksumLayout RecognizeLayout(std::vector<std::string>& lines)
{
    return RecognizeList(lines, {}).Layout;
}

ChecksumLayout DetectLayout(const std::vector<std::string>& lines)
{
    return DetectList(lines, {}).Layout;
}

RecognizedList RecognizeList(std::vector<std::string>& lines, std::string_view fileName)
{
    const RecognizedList found = DetectList(lines, fileName);
    if (found.Layout == ChecksumLayout::Md5Dashed) RemoveDigestDashes(lines);
    return found;
}

RecognizedList DetectList(const std::vector<std::string>& lines, std::string_view fileName)
{
    // An SFV comment block settles it before any entry is looked at.
    for (const std::string& line : lines) {
        if (line.empty()) continue;
        if (IsSfvMarker(line)) return {ChecksumLayout::Sfv};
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
    // The longer digests take a file only where the SFV and MD5 layouts do not take every line,
    // and only with more lines than those take: a file they read stays theirs.
    const std::size_t oldCount = chosen ? chosen->Count : 0;
    if (oldCount < entries) {
        const RecognizedList longer = RecognizeLongerDigests(lines, fileName);
        if (longer.Layout != ChecksumLayout::None && longer.Lines > oldCount) return longer;
    }
    if (!chosen) return {};
    return {chosen->Type};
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
    if (fileType == ChecksumLayout::DigestPlain || fileType == ChecksumLayout::DigestTagged) {
        std::string_view name;
        if (fileType == ChecksumLayout::DigestPlain) name = PlainName(line);
        else if (const std::optional<TagLine> tagged = ParseTagLine(line)) name = tagged->Name;
        return line.starts_with('\\') ? Unescaped(name) : std::string(name);
    }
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

std::string EntryChecksum(ChecksumLayout fileType, std::string_view line, HashKind digest)
{
    if (fileType == ChecksumLayout::DigestPlain) return std::string(PlainDigest(line));
    if (fileType == ChecksumLayout::DigestTagged) {
        // A line of another digest than the list's has none to judge a file by.
        const std::optional<TagLine> tagged = ParseTagLine(line);
        return tagged && tagged->Kind == digest ? std::string(tagged->Digest) : std::string();
    }
    if (fileType == ChecksumLayout::Sfv) return std::string(line.size() > 8 ? line.substr(line.size() - 8) : line);
    line = Unmarked(line);
    return std::string(line.substr(0, std::min(line.size(), kMd5Digits)));
}

bool IsWellFormedChecksum(std::string_view checksum, HashKind kind)
{
    return checksum.size() == HexDigits(kind) && AllHex(checksum);
}
