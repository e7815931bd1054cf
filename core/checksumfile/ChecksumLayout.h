#pragma once

#include "records/ChecksumLayoutKind.h"

#include <string>
#include <string_view>
#include <vector>

// How the lines of each checksum layout are read.

// "SFV", "MD5 V1" ... "MD5 V4"; empty for anything else.
std::string LayoutName(ChecksumLayout layout);

// The item of the wizard's layout choice box: 0 SFV, 1 to 4 the MD5 layouts in their order.
int LayoutChoiceIndex(ChecksumLayout layout);

// Decides the layout of lines already converted to UTF-8. The tests run in a fixed order and
// the first that holds wins; a file of the dashed layout has its dashes removed from every
// line here, so that it reads like the plain layout from then on.
ChecksumLayout RecognizeLayout(std::vector<std::string>& lines);
// The same decision, leaving the lines as they are.
ChecksumLayout DetectLayout(const std::vector<std::string>& lines);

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
std::string EntryName(ChecksumLayout fileType, std::string_view line);
std::string EntryChecksum(ChecksumLayout fileType, std::string_view line);

// True when the text can be a checksum at all: 8 hexadecimal digits for a CRC-32, 32 for
// an MD5 digest. A line without one names no expected value to judge a file by.
bool IsWellFormedChecksum(std::string_view checksum, bool md5);
