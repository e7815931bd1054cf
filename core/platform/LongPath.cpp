/*
 * Opens folders and splits paths so that paths of PATH_MAX or more still reach their files. A long
 * path is opened in pieces, each shorter than PATH_MAX and ending at a "/", every piece opened
 * relative to the one before. ReachPath gives the other files' calls a folder descriptor and a
 * last name. A short path always goes to the system whole, relative to from.
 */
#include "platform/LongPath.h"

#include <cerrno>
#include <climits>
#include <string_view>

namespace {

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOCTTY;

// Opens `path` relative to the open folder `base`, part by part, as long as the rest is too
// long to hand over whole.
FileDescriptor OpenFolderFrom(int base, std::string_view path)
{
    FileDescriptor current;
    int from = base;
    while (path.size() >= PATH_MAX) {
        // The longest prefix ending at a "/" that the system still takes.
        std::size_t cut = path.rfind('/', PATH_MAX - 1);
        // No usable cut means the first name alone reaches the limit; a cut at 0 would give an
        // empty part.
        if (cut == std::string_view::npos || cut == 0) {
            errno = ENAMETOOLONG;
            return {};
        }
        const std::string part(path.substr(0, cut));
        FileDescriptor next(::openat(from, part.c_str(), kFolderFlags));
        if (!next) return {};
        current = std::move(next);
        // Each part is opened from the one before; moving next into current closes the previous
        // folder.
        from = current.Get();
        path.remove_prefix(cut + 1);
        while (path.starts_with('/')) path.remove_prefix(1);
    }
    // Empty only when all that followed the last cut was slashes; the last opened part is then the
    // folder.
    if (path.empty()) {
        if (current) return current;
        return FileDescriptor(::openat(from, ".", kFolderFlags));
    }
    return FileDescriptor(::openat(from, std::string(path).c_str(), kFolderFlags));
}

} // namespace

FileDescriptor OpenFolder(const std::string& path, int from)
{
    // An empty path names the folder from itself.
    const std::string_view whole = path.empty() ? std::string_view(".") : std::string_view(path);
    if (whole.size() < PATH_MAX) return FileDescriptor(::openat(from, std::string(whole).c_str(), kFolderFlags));
    // A long relative path starts at from; an absolute one starts at a freshly opened root, with
    // its first "/" dropped.
    if (!whole.starts_with('/')) return OpenFolderFrom(from, whole);
    FileDescriptor root(::open("/", kFolderFlags));
    if (!root) return {};
    return OpenFolderFrom(root.Get(), whole.substr(1));
}

DIR* OpenFolderListing(const std::string& path, int from)
{
    // From the current folder a short path goes straight to opendir; otherwise the folder is
    // opened by descriptor, which fdopendir owns once it succeeds, hence Release only then.
    if (from == AT_FDCWD && path.size() < PATH_MAX) return ::opendir(path.empty() ? "." : path.c_str());
    FileDescriptor folder = OpenFolder(path, from);
    if (!folder) return nullptr;
    DIR* listing = ::fdopendir(folder.Get());
    if (listing) folder.Release();
    return listing;
}

PathAt ReachPath(const std::string& path, int from)
{
    PathAt at;
    at.Folder = from;
    // A short path is handed over whole as the name, relative to from, with Reached left true.
    if (path.size() < PATH_MAX) {
        at.Name = path;
        return at;
    }
    std::string_view rest = path;
    while (rest.size() > 1 && rest.ends_with('/')) rest.remove_suffix(1);
    const std::size_t slash = rest.rfind('/');
    const std::string folder = slash == std::string_view::npos ? std::string(".")
                               : slash == 0                    ? std::string("/")
                                                               : std::string(rest.substr(0, slash));
    at.Name = std::string(rest.substr(slash + 1));
    at.Opened = OpenFolder(folder, from);
    at.Reached = at.Opened.Valid();
    at.Folder = at.Opened.Get();
    // A last name that itself reaches PATH_MAX cannot be handed to fstatat; ENAMETOOLONG is set
    // only when the folder did open, so an open's own error is kept.
    if (at.Name.size() >= PATH_MAX || !at.Reached) {
        if (at.Reached) errno = ENAMETOOLONG;
        at.Reached = false;
    }
    return at;
}
