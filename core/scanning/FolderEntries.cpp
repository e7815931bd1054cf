/*
 * Lists a folder with readdir and classifies each entry. The listing's d_type is used where it is
 * decisive, and fstatat relative to the open folder is used only for links and unknown types. A
 * link is followed once, to tell a link to a folder apart from a real folder.
 */
#include "scanning/FolderEntries.h"

#include "platform/LongPath.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

EntryType TypeOfMode(mode_t mode)
{
    if (S_ISDIR(mode)) return EntryType::Folder;
    if (S_ISREG(mode)) return EntryType::File;
    return EntryType::Special;
}

EntryType TypeOfEntry(int folder, const dirent& entry)
{
    if (entry.d_type == DT_DIR) return EntryType::Folder;
    if (entry.d_type == DT_REG) return EntryType::File;
    if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN) return EntryType::Special;
    struct stat facts {};
    // Looked at without following, so a link is seen as a link; a failed look counts as special.
    if (::fstatat(folder, entry.d_name, &facts, AT_SYMLINK_NOFOLLOW) != 0) return EntryType::Special;
    if (!S_ISLNK(facts.st_mode)) return TypeOfMode(facts.st_mode);
    // Follows the link; a dangling link fails here and counts as special.
    if (::fstatat(folder, entry.d_name, &facts, 0) != 0) return EntryType::Special;
    const EntryType target = TypeOfMode(facts.st_mode);
    // For example, a link to a folder gives FolderLink and a link to a regular file gives File.
    return target == EntryType::Folder ? EntryType::FolderLink : target;
}

} // namespace

std::vector<FolderEntry> ListFolderEntries(const std::string& folder)
{
    std::vector<FolderEntry> entries;
    DIR* listing = OpenFolderListing(folder);
    if (!listing) return entries;
    const int descriptor = ::dirfd(listing);
    while (const dirent* entry = ::readdir(listing)) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..") continue;
        entries.push_back({std::string(name), TypeOfEntry(descriptor, *entry), name.front() == '.'});
    }
    ::closedir(listing);
    return entries;
}
