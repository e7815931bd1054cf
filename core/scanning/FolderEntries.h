#pragma once

#include <string>
#include <vector>

// What one entry of a folder is. A link to a folder is told apart from a real folder, so that
// a tree scan never follows it (no loops, no folder reached twice). Links to files count as
// the files they name; a dangling link counts as special.
enum class EntryType { Folder, FolderLink, File, Special };

struct FolderEntry {
    std::string Name;
    EntryType Type = EntryType::Special;
    bool Hidden = false; // the name begins with "."
};

// The entries of one folder in the order the file system gives them, without "." and "..".
// Nothing is opened but the folder itself; the listing is closed before this returns, so a
// deep scan holds one open folder at a time. Empty when the folder cannot be opened.
std::vector<FolderEntry> ListFolderEntries(const std::string& folder);
