#pragma once

#include "records/RunRecords.h"

#include <string>
#include <vector>

struct Program;

// The job trees the command line builds from its arguments, as the desktop program's
// selection pages build them.

// A relative path made full against the current folder; without a trailing delimiter.
std::string CliFullPath(const std::string& path);

// One file node per entry of the checksum list just loaded (its folder is the checksum
// file's folder), with the file's facts; entries whose file is gone are marked missing.
void AddChecksumEntries(Program& program, JobTree& tree);

// A folder node for `folder` and one node per ordinary file in it, by name; hidden files,
// marker files and the names in `leaveOut` are left out. With `recursive` the subfolders
// follow in the same way (real folders only, hidden ones left out).
void AddFolderFiles(Program& program, JobTree& tree, const std::string& folder, bool recursive,
                    const std::vector<std::string>& leaveOut);

// The SFV and MD5 files of a tree (".sfv", ".md5", "md5sum.txt"), folder by folder, by name.
std::vector<std::string> ChecksumFilesBelow(const std::string& folder);

// The real, not hidden subfolders of a tree, the folder itself first.
std::vector<std::string> FoldersBelow(const std::string& folder);
