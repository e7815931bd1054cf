/*
 * Maps Linux stat facts to the program's attribute bits, file states and entries. Long paths go
 * through ReachPath, so each look is a fstatat on an open folder and a name. LookUpFileEntry looks
 * at the entry without following a link, then takes the target's facts when the link leads
 * somewhere. FileStateOf and SameFileState let two looks be compared by device, inode, size and
 * both times to the nanosecond.
 */
#include "platform/FileAttributes.h"

#include "platform/LongPath.h"

#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool IsHiddenName(const std::string& path)
{
    // Final slashes are skipped, so "a/.b/" yields ".b"; an empty path or one of slashes only has
    // no name and is not hidden.
    const std::size_t end = path.find_last_not_of('/');
    if (end == std::string::npos) return false;
    const std::size_t slash = path.rfind('/', end);
    const std::size_t begin = slash == std::string::npos ? 0 : slash + 1;
    const std::string_view name = std::string_view(path).substr(begin, end + 1 - begin);
    // The name is never empty here, since it ends at the non-slash character found at end.
    return name.front() == '.' && name != "." && name != "..";
}

FileState FileStateOf(const struct stat& facts)
{
    FileState state;
    state.Device = facts.st_dev;
    state.Inode = facts.st_ino;
    state.Size = facts.st_size;
    state.Modified = facts.st_mtim;
    state.Changed = facts.st_ctim;
    return state;
}

bool SameFileState(const FileState& a, const FileState& b)
{
    return a.Device == b.Device && a.Inode == b.Inode && a.Size == b.Size && a.Modified.tv_sec == b.Modified.tv_sec &&
           a.Modified.tv_nsec == b.Modified.tv_nsec && a.Changed.tv_sec == b.Changed.tv_sec &&
           a.Changed.tv_nsec == b.Changed.tv_nsec;
}

FileEntry LookUpFileEntry(const std::string& path, int from)
{
    FileEntry entry;
    const PathAt at = ReachPath(path, from);
    struct stat facts {};
    if (!at.Reached || ::fstatat(at.Folder, at.Name.c_str(), &facts, AT_SYMLINK_NOFOLLOW) != 0) return entry;
    // A link counts as what it points to; a dangling one is still an entry of its folder.
    const bool isLink = S_ISLNK(facts.st_mode);
    if (isLink) {
        struct stat target {};
        // When the target cannot be reached, the link's own facts stay, so a dangling link gets
        // the system bit below and size 0.
        if (::fstatat(at.Folder, at.Name.c_str(), &target, 0) == 0) facts = target;
    }
    entry.Found = true;
    if (S_ISDIR(facts.st_mode)) entry.Attributes |= kAttrDirectory;
    else if (!S_ISREG(facts.st_mode)) entry.Attributes |= kAttrSystem;
    if (IsHiddenName(path)) entry.Attributes |= kAttrHidden;
    // Only folders are asked for the read-only bit, with the effective ids; faccessat without
    // AT_SYMLINK_NOFOLLOW asks about a link's target.
    if (S_ISDIR(facts.st_mode) && ::faccessat(at.Folder, at.Name.c_str(), W_OK, AT_EACCESS) != 0)
        entry.Attributes |= kAttrReadOnly;
    entry.Size = S_ISREG(facts.st_mode) ? static_cast<std::int64_t>(facts.st_size) : 0;
    // Whole seconds only; State keeps the nanoseconds of both times.
    entry.Modified = facts.st_mtim.tv_sec;
    entry.Device = facts.st_dev;
    entry.Inode = facts.st_ino;
    entry.State = FileStateOf(facts);
    entry.IsLink = isLink;
    return entry;
}

bool IsSymbolicLink(const std::string& path, int from)
{
    struct stat facts {};
    return ::fstatat(from, path.c_str(), &facts, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(facts.st_mode);
}

bool LeadsToFile(const std::string& path, int from)
{
    const PathAt at = ReachPath(path, from);
    struct stat facts {};
    // fstatat without AT_SYMLINK_NOFOLLOW follows links, so a dangling link fails here and counts
    // as neither file nor folder.
    return at.Reached && ::fstatat(at.Folder, at.Name.c_str(), &facts, 0) == 0 && !S_ISDIR(facts.st_mode);
}

bool LeadsToFolder(const std::string& path, int from)
{
    const PathAt at = ReachPath(path, from);
    struct stat facts {};
    return at.Reached && ::fstatat(at.Folder, at.Name.c_str(), &facts, 0) == 0 && S_ISDIR(facts.st_mode);
}
