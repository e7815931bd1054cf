/*
 * Lists a folder's entries other than plain folders and indexes the names for spelling lookups.
 * ListFolderFiles reads the folder once, skipping "." and ".." and any entry whose looked-up
 * attributes equal exactly kAttrDirectory. FolderListing keeps those names in order, with an exact
 * set and a lower-cased map to their positions; FolderSpelling tries the exact set first and then
 * the map.
 */
#include "checksumfile/FolderListing.h"

#include "base/Text.h"
#include "files/PathHelpers.h"
#include "platform/FileAttributes.h"
#include "platform/LongPath.h"

#include <dirent.h>

std::vector<std::string> ListFolderFiles(const std::string& folder, int from)
{
    std::vector<std::string> names;
    DIR* listing = OpenFolderListing(folder, from);
    // A folder that cannot be opened gives an empty list, the same as an empty folder.
    if (!listing) return names;
    const std::string prefix = IncludeTrailingDelimiter(folder);
    while (const dirent* entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        // A regular file is what the listing says it is; only other kinds need a closer look.
        if (entry->d_type != DT_REG && LookUpFileEntry(prefix + name, from).Attributes == kAttrDirectory) continue;
        names.push_back(name);
    }
    ::closedir(listing);
    return names;
}

FolderListing::FolderListing(std::vector<std::string> names) : m_names(std::move(names))
{
    for (std::size_t index = 0; index < m_names.size(); ++index) {
        m_exact.insert(m_names[index]);
        // Each index is kept, so "a.rar" and "A.rar" share one key with two positions.
        m_folded[ToLowerAscii(m_names[index])].push_back(index);
    }
}

std::string FolderListing::FolderSpelling(const std::string& name) const
{
    if (m_exact.contains(name)) return name;
    const auto found = m_folded.find(ToLowerAscii(name));
    // No folded match, or several of them: the caller's name comes back unchanged.
    if (found == m_folded.end() || found->second.size() != 1) return name;
    return m_names[found->second.front()];
}
