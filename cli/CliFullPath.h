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
