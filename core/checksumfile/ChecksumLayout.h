#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The layouts of checksum files (FileType of the checksum record) and how lines are read.
inline constexpr std::uint8_t kFileTypeNone = 0;
inline constexpr std::uint8_t kFileTypeSfv = 1;
inline constexpr std::uint8_t kFileTypeMd5V1 = 2; // digest, " ", name
inline constexpr std::uint8_t kFileTypeMd5V2 = 3; // digest, " *", name
inline constexpr std::uint8_t kFileTypeMd5V3 = 4; // dashed digest, " ", name
inline constexpr std::uint8_t kFileTypeMd5V4 = 5; // digest, "  .", path below the folder

// "SFV", "MD5 V1" ... "MD5 V4"; empty for anything else.
std::string LayoutName(std::uint8_t fileType);

// Decides the layout of lines already converted to UTF-8. The tests run in a fixed order and
// the first that holds wins; a file of the dashed layout has its dashes removed from every
// line here, so that it reads like the plain layout from then on.
std::uint8_t RecognizeLayout(std::vector<std::string>& lines);

// Removes the dashes of the third MD5 layout from every line, as RecognizeLayout does when it
// finds that layout (empty lines stay empty).
void RemoveDigestDashes(std::vector<std::string>& lines);

// The comment block of an SFV file and the line where entries start.
struct SfvComments {
    std::vector<std::string> Comments;
    bool HasComment = false;
    std::size_t StartLine = 0;
};
SfvComments CollectSfvComments(const std::vector<std::string>& lines);

// An entry is at least two characters long and begins with neither ";" nor "#".
bool IsEntryLine(std::string_view line);

// The name and checksum text of an entry line, as written (neither trimmed nor upper-cased).
std::string EntryName(std::uint8_t fileType, std::string_view line);
std::string EntryChecksum(std::uint8_t fileType, std::string_view line);

// True when the text can be a checksum at all: 8 hexadecimal digits for a CRC-32, 32 for
// an MD5 digest. A line without one names no expected value to judge a file by.
bool IsWellFormedChecksum(std::string_view checksum, bool md5);
