#pragma once

#include "platform/FileDescriptor.h"

#include <optional>
#include <unordered_map>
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

// Remembers which folders of names lie inside a root folder, so that a list naming thousands
// of files in a few subfolders climbs out of each subfolder once, not once per file. Kept for
// one root at a time, which the caller names by its path.
class InsideFolderMemo {
public:
    // Whether the folder that holds `name` (relative to the open folder `root`, reached by the
    // path `rootPath`) lies in root's tree, as ReachEntryInsideFolder judges it; the name's
    // last part is not looked at.
    bool FolderLiesInside(const std::string& rootPath, int root, std::string_view name);

private:
    std::string m_rootPath;
    std::unordered_map<std::string, bool> m_verdicts;
};
