#pragma once

#include <string_view>

struct Program;

// Names from a checksum file may be absolute or climb out with "..". Hashing and reporting
// them is fine, but nothing that changes or removes a file may reach beyond the checksum
// file's folder tree.

// True when the name is relative and no part of it is "..".
bool StaysInsideFolder(std::string_view name);

// The same; a name that leaves the folder is logged as refused.
bool MayAlterEntryFile(Program& program, std::string_view name);
