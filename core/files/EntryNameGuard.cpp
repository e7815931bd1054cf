/*
 * Decides whether a name taken from a checksum file reaches a place inside the tree of an open
 * root folder, and hands back that place's opened folder together with its last name, so that a
 * later delete or rename goes through the same handle that was judged. ReachEntryInsideFolder
 * splits off the last part, opens the folder part relative to root, then climbs through ".."
 * comparing device and inode until it meets root or the top. A last part that is itself a link is
 * also checked, by comparing canonical paths. The Program wrappers use the run state's held folder
 * as root; ReachEntryFile logs a refusal and LiesInsideEntryFolder does not. InsideFolderMemo
 * caches these verdicts per folder part.
 */
#include "files/EntryNameGuard.h"

#include "program/Program.h"

#include <climits>
#include <cstdlib>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

// O_DIRECTORY makes openat fail when a folder part names a file, so no handle is produced for it;
// O_CLOEXEC keeps the descriptors out of child processes.
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOCTTY;
// Deeper than any real tree; ends the climb should a file system answer strangely.
constexpr int kClimbLimit = 100000;

// Identity comes from device and inode, not from paths, so a folder reached through links or ".."
// still matches root.
bool SameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Climbs from `folder` through ".." until it meets `root` (inside) or the top (outside).
bool FolderLiesWithin(int folder, const struct stat& root)
{
    // Works on a duplicate so that the caller's descriptor is left open while `current` is
    // replaced at each step. A failed duplicate leaves `current` empty, the loop never runs, and
    // the answer is false.
    FileDescriptor current(::fcntl(folder, F_DUPFD_CLOEXEC, 0));
    struct stat facts {};
    for (int level = 0; current && level < kClimbLimit; ++level) {
        if (::fstat(current.Get(), &facts) != 0) return false;
        if (SameFile(facts, root)) return true;
        FileDescriptor up(::openat(current.Get(), "..", kFolderFlags));
        struct stat above {};
        // At the top of a file system, ".." is the folder itself. Equal identities therefore mean
        // the climb ran out without meeting root, which counts as outside.
        if (!up || ::fstat(up.Get(), &above) != 0 || SameFile(above, facts)) return false;
        current = std::move(up);
    }
    return false;
}

// The canonical path behind an open folder, or of a name in it, links resolved.
std::string CanonicalPath(int folder, const std::string& name = {})
{
    // The /proc/self/fd entry leads to the folder the descriptor actually holds. realpath resolves
    // it, plus `name` when given. realpath fails when any part is missing, so a link whose target
    // does not exist gives an empty string.
    std::string path = "/proc/self/fd/" + std::to_string(folder);
    if (!name.empty()) path += "/" + name;
    const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr), &std::free);
    return resolved ? std::string(resolved.get()) : std::string();
}

bool LinkPointsWithin(int folder, const std::string& link, int root)
{
    const std::string target = CanonicalPath(folder, link);
    std::string top = CanonicalPath(root);
    if (target.empty() || top.empty()) return false;
    // The trailing slash keeps a sibling from matching. For example, top "/data/a" becomes
    // "/data/a/", so a target "/data/ab/f" fails. A link to root itself, "/data/a", fails too.
    if (top != "/") top += '/';
    return target.starts_with(top);
}

int RootOf(Program& program)
{
    return program.Run.HoldEntryFolder().Descriptor();
}

void LogRefused(Program& program, std::string_view name)
{
    // Uses the loaded language's text, or the built-in English before a language is loaded. The
    // refused name goes into LogFolder.
    program.Log.LogSubject = program.Lang.LanguageLoaded
                                 ? program.Lang.LangText("Errors", "NameLeavesFolder")
                                 : "Name leads out of the checksum file's folder, file left untouched :";
    program.Log.LogFolder = std::string(name);
    program.Log.WriteLog(LogEvent::Error);
}

} // namespace

std::optional<EntryInFolder> ReachEntryInsideFolder(int root, std::string_view name)
{
    // Empty and absolute names are refused before anything is opened.
    if (name.empty() || name.starts_with('/')) return std::nullopt;
    while (name.size() > 1 && name.ends_with('/')) name.remove_suffix(1);
    // The trailing slashes have been trimmed, so "a/b//" is judged as "a/b". The last part is
    // whatever follows the final slash.
    const std::size_t slash = name.rfind('/');
    EntryInFolder entry;
    entry.Name = std::string(slash == std::string_view::npos ? name : name.substr(slash + 1));
    // A last part of "." or ".." would make the entry the folder itself or its parent rather than
    // a name in it.
    if (entry.Name.empty() || entry.Name == "." || entry.Name == "..") return std::nullopt;

    struct stat rootFacts {};
    if (::fstat(root, &rootFacts) != 0) return std::nullopt;
    // With no slash the holding folder is root itself. It is duplicated so that the entry owns a
    // descriptor of its own.
    if (slash == std::string_view::npos) {
        entry.Folder = FileDescriptor(::fcntl(root, F_DUPFD_CLOEXEC, 0));
    } else {
        const std::string folder(name.substr(0, slash));
        // openat follows links and ".." inside the folder part, which is why the climb below
        // decides containment instead of the text of the name.
        entry.Folder = FileDescriptor(::openat(root, folder.c_str(), kFolderFlags));
        if (!entry.Folder || !FolderLiesWithin(entry.Folder.Get(), rootFacts)) return std::nullopt;
    }
    // Catches a failed duplicate in the no-slash branch.
    if (!entry.Folder) return std::nullopt;

    struct stat facts {};
    // Only an existing link is checked further. A missing file or any non-link passes, because
    // fstatat without following judges the name itself.
    if (::fstatat(entry.Folder.Get(), entry.Name.c_str(), &facts, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(facts.st_mode) &&
        !LinkPointsWithin(entry.Folder.Get(), entry.Name, root))
        return std::nullopt;
    return entry;
}

std::optional<EntryInFolder> ReachEntryFile(Program& program, std::string_view name)
{
    auto entry = ReachEntryInsideFolder(RootOf(program), name);
    if (!entry) LogRefused(program, name);
    return entry;
}

bool MayAlterEntryFile(Program& program, std::string_view name)
{
    return ReachEntryFile(program, name).has_value();
}

bool LiesInsideEntryFolder(Program& program, std::string_view name)
{
    return ReachEntryInsideFolder(RootOf(program), name).has_value();
}

bool InsideFolderMemo::FolderLiesInside(const std::string& rootPath, int root, std::string_view name)
{
    // Verdicts are keyed by folder text alone, so they hold for one root only. A new rootPath
    // discards them all.
    if (rootPath != m_rootPath) {
        m_rootPath = rootPath;
        m_verdicts.clear();
    }
    const std::size_t slash = name.rfind('/');
    // A name with no folder part, or one ending in a slash, answers false without consulting the
    // cache.
    if (slash == std::string_view::npos || name.ends_with('/')) return false;
    const std::string folder(name.substr(0, slash));
    if (const auto known = m_verdicts.find(folder); known != m_verdicts.end()) return known->second;
    // Any plain last part stands for the folder's files.
    const bool inside = ReachEntryInsideFolder(root, folder + "/x").has_value();
    // Both outcomes are stored, so a refused folder is not climbed again. "a/b" and "./a/b" are
    // cached as separate keys.
    m_verdicts.emplace(folder, inside);
    return inside;
}
