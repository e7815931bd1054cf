#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <fcntl.h>

// The names of a folder's entries other than plain folders, in the order the file system
// gives them: files, special files, and folders that are hidden or not writable. A relative
// folder is taken from the open folder `from` (AT_FDCWD: the current folder; "" is `from`).
std::vector<std::string> ListFolderFiles(const std::string& folder, int from = AT_FDCWD);

// A folder's listing with the lookups that find the folder's own spelling of a name.
class FolderListing {
public:
    explicit FolderListing(std::vector<std::string> names);

    const std::vector<std::string>& Names() const { return m_names; }
    // Whether the listing holds the name in exactly that spelling.
    bool Holds(const std::string& name) const { return m_exact.contains(name); }

    // The name itself when the folder holds it in exactly that spelling; else the folder's
    // entry equal to it without regard to ASCII letter case, when there is exactly one such
    // entry ("a.rar" and "A.rar" are two files here); else the name itself.
    std::string FolderSpelling(const std::string& name) const;

private:
    std::vector<std::string> m_names;
    std::unordered_set<std::string> m_exact;
    std::unordered_map<std::string, std::vector<std::size_t>> m_folded; // lower case -> entries
};
