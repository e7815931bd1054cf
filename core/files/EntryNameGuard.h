#pragma once

#include "platform/FileDescriptor.h"

#include <optional>
#include <string>
#include <string_view>

struct Program;

// Names from a checksum file may be absolute, climb out with "..", or pass through links that
// lead anywhere. Hashing and reporting them is fine, but nothing that changes or removes a
// file, and nothing recorded about one, may reach beyond the checksum file's folder tree.

// The folder that holds an entry's file, opened once, and the entry's last name in it: an
// action through the handle meets the folder that was judged, whatever is swapped in between.
struct EntryInFolder {
    FileDescriptor Folder;
    std::string Name;
};

// Reaches `name` (relative to the open folder `root`) when the place it names lies in root's
// tree: the name is relative, the folder holding it (reached through whatever links and "..")
// is root or lies below it, and a name that is itself a link points into the tree too. The
// file itself need not exist.
std::optional<EntryInFolder> ReachEntryInsideFolder(int root, std::string_view name);

// The same for the folder of the checksum record (ChecksumFileFolder), as the run state holds
// it open; a name that leaves it is logged as refused.
std::optional<EntryInFolder> ReachEntryFile(Program& program, std::string_view name);
bool MayAlterEntryFile(Program& program, std::string_view name);
// As MayAlterEntryFile, without a word in the log.
bool LiesInsideEntryFolder(Program& program, std::string_view name);
