#pragma once

#include "records/ChecksumLayoutKind.h"
#include "records/HashKind.h"

#include <string>
#include <string_view>

struct ChecksumList;

// File kinds by extension; each number is also the file's icon slot in a tree.
inline constexpr int kKindOrdinary = 2;
inline constexpr int kKindArchive = 3;
inline constexpr int kKindPicture = 4;
inline constexpr int kKindText = 5;
inline constexpr int kKindExecutable = 6;
inline constexpr int kKindAudio = 7;
inline constexpr int kKindDiscImage = 12;
inline constexpr int kKindVideo = 13;
inline constexpr int kKindChecksumFile = 20;

// The kind of a file name or path by its lower-case extension. Split archive parts
// ".r0" to ".r99" count as archives; unknown extensions are ordinary files.
int FileKind(std::string_view name);

// The name the fourth MD5 layout gives its checksum file unless told otherwise.
inline constexpr std::string_view kMd5TreeDefaultFileName = "md5sum.txt";

// The extension that a checksum file of the current layout (Layout of the checksum list) carries:
// ".sfv", ".md5", ".txt" for the fourth MD5 layout, that of the digest for the longer digests'
// layouts, or nothing.
std::string ChecksumExtension(ChecksumLayout layout, HashKind digest = HashKind::Md5);

// ".md5", ".sha1", ".sha256", ".sha512", ".b2" (as b2sum's lists are named); ".sfv" for CRC-32.
std::string DigestExtension(HashKind digest);

// The name with the extension of the current layout. A name that has it already comes back
// unchanged; otherwise the result is the bare name (its folder dropped) with the new extension,
// and the record's ChecksumFileName becomes that name inside ChecksumFileFolder.
std::string ApplyChecksumExtension(ChecksumList& checksums, std::string_view name);
