#pragma once

#include "records/RunRecords.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct RunState;

// Whether a file of this name is a checksum file of its folder, which no job takes as a file to
// check and every verify of a tree reads: "*.sfv" and "*.md5", and the fourth MD5 layout's
// "md5sum.txt" (in any case).
bool IsChecksumFileName(std::string_view name);

// A create job must never hash the checksum file it is writing (a custom name of the fourth MD5
// layout is no checksum file by its name, so the builders may have listed it).
// Removes the file nodes that name `checksumFile` (a full path, however spelt); returns how many.
std::size_t LeaveOutChecksumFile(RunState& run, JobTree& tree, const std::string& checksumFile);

// The same for a name used in every folder (a custom file name of a multi-directory create).
std::size_t LeaveOutChecksumFileInEveryFolder(RunState& run, JobTree& tree, const std::string& name);

// A checksum file that is continued keeps its entries: the files it lists (`listedNames` as
// written, below `folder`; the "./" or "/" that leads some names of the fourth MD5 layout
// dropped) are not hashed again. Removes their file nodes; returns how many.
std::size_t LeaveOutListedFiles(RunState& run, JobTree& tree, const std::string& folder,
                                const std::vector<std::string>& listedNames);

// Whether a file of a tree is a checksum file that a tree verify reads: by its extension
// (".sfv", ".md5", ".sha1", ".sha256", ".sha512", ".b2", ".blake2b") or by the names the release lists
// of the longer digests carry ("SHA256SUMS", "SHA512SUMS", "SHA1SUMS", "B2SUMS").
bool IsChecksumFileName(std::string_view name);
