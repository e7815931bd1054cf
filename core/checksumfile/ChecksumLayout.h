#pragma once

#include "records/ChecksumLayoutKind.h"
#include "records/HashKind.h"

#include <string>
#include <string_view>
#include <vector>

// How the lines of each checksum layout are read.

// "SFV", "MD5 V1" ... "MD5 V4"; empty for anything else.
std::string LayoutName(ChecksumLayout layout);
// The same, with the layouts of the longer digests named after their digest: "SHA-256",
// "SHA-256 tagged", "MD5 tagged".
std::string LayoutName(ChecksumLayout layout, HashKind digest);

// Decides the layout of lines already converted to UTF-8. The tests run in a fixed order and
// the first that holds wins; a file of the dashed layout has its dashes removed from every
// line here, so that it reads like the plain layout from then on.
ChecksumLayout RecognizeLayout(std::vector<std::string>& lines);
// The same decision, leaving the lines as they are.
ChecksumLayout DetectLayout(const std::vector<std::string>& lines);

// What RecognizeList finds: the layout and, for the layouts beyond SFV, the digest.
struct RecognizedList {
    ChecksumLayout Layout = ChecksumLayout::None;
    HashKind Digest = HashKind::Md5;
    // 128 digits without a tag: BLAKE2b when the file's name is "*.b2", "B2SUMS" or
    // "*.blake2b", else SHA-512.
    bool TakenByLength = false;
    std::size_t Lines = 0; // entry lines of the longer digests that parse
};

// RecognizeLayout, with the lines of the longer digests as sha1sum, sha256sum, sha512sum and
// b2sum write them, plain or with --tag (and md5sum --tag). The SFV and MD5 rules come first
// and keep every file they read: the longer digests take a file only where those leave lines
// unread, and only with more lines than they take. One digest per file: the one most lines
// have. `fileName` is the list's name without its folder.
RecognizedList RecognizeList(std::vector<std::string>& lines, std::string_view fileName);
// The same decision, leaving the lines as they are.
RecognizedList DetectList(const std::vector<std::string>& lines, std::string_view fileName);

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
// `digest` is the list's: a tag line of another digest gives no checksum.
std::string EntryChecksum(ChecksumLayout fileType, std::string_view line, HashKind digest = HashKind::Md5);

// True when the text can be a checksum of `kind` at all: 8 hexadecimal digits for a CRC-32,
// 32 for an MD5 digest, 64 for SHA-256 and so on. A line without one names no expected value
// to judge a file by.
bool IsWellFormedChecksum(std::string_view checksum, HashKind kind);
