#include "platform/ReplaceFile.h"

#include "platform/FolderSync.h"
#include "platform/WriteAll.h"

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <ctime>
#include <optional>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::string_view kNameLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kRandomLetters = 6;
// Longer than any write of one of our files takes, so that the temporary file of another
// process writing the same file at the same time is never taken for a leftover.
constexpr std::time_t kStaleSeconds = 60;
constexpr int kNameTries = 100;

std::string NamePart(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Whether `name` is exactly a temporary name of the file `base`.
bool IsTemporaryNameOf(std::string_view name, std::string_view base)
{
    if (name.size() != base.size() + kTemporaryInfix.size() + kRandomLetters) return false;
    if (!name.starts_with(base) || name.substr(base.size(), kTemporaryInfix.size()) != kTemporaryInfix) return false;
    for (const char c : name.substr(name.size() - kRandomLetters))
        if (kNameLetters.find(c) == std::string_view::npos) return false;
    return true;
}

// Removes the leftovers of cut-off writes of the file: regular files of ours with one of its
// temporary names that nobody has written to for a while. Anything else is never touched.
void RemoveStaleTemporaries(const std::string& path)
{
    const std::string folder = FolderOfPath(path);
    const std::string base = NamePart(path);
    DIR* listing = ::opendir(folder.c_str());
    if (!listing) return;
    const int folderFd = ::dirfd(listing);
    const std::time_t staleBefore = std::time(nullptr) - kStaleSeconds;
    while (const dirent* entry = ::readdir(listing)) {
        if (!IsTemporaryNameOf(entry->d_name, base)) continue;
        struct stat facts {};
        if (::fstatat(folderFd, entry->d_name, &facts, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISREG(facts.st_mode) || facts.st_uid != ::geteuid() || facts.st_mtime >= staleBefore) continue;
        ::unlinkat(folderFd, entry->d_name, 0);
    }
    ::closedir(listing);
}

// A temporary name not likely to be taken; a taken one is simply tried again.
std::string TemporaryName(const std::string& path)
{
    static std::atomic<std::uint64_t> counter{0};
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    std::uint64_t bits = static_cast<std::uint64_t>(now.tv_nsec) ^ (static_cast<std::uint64_t>(now.tv_sec) << 30) ^
                         (static_cast<std::uint64_t>(::getpid()) << 40) ^
                         (counter.fetch_add(1) * 0x9E3779B97F4A7C15ULL);
    std::string name = path + std::string(kTemporaryInfix);
    for (std::size_t i = 0; i < kRandomLetters; ++i) {
        bits = bits * 6364136223846793005ULL + 1442695040888963407ULL;
        name += kNameLetters[(bits >> 33) % kNameLetters.size()];
    }
    return name;
}

bool WriteContent(int fd, std::string_view content, mode_t mode, ContentFlush flush)
{
    return ::fchmod(fd, mode) == 0 && WriteAll(fd, content) && (flush == ContentFlush::ByCaller || ::fsync(fd) == 0);
}

// Closes the descriptor; the errno of the close, or `error` when that is already set.
int CloseKeepingError(int fd, int error)
{
    if (::close(fd) != 0 && error == 0) return errno;
    return error;
}

// Renames the complete temporary file over the file; removes it when that fails.
int RenameOver(const std::string& temp, const std::string& path)
{
    if (::rename(temp.c_str(), path.c_str()) == 0) return 0;
    const int error = errno;
    ::unlink(temp.c_str());
    return error;
}

// Through an unnamed file in the folder, named when complete. None when the file system (or a
// system without /proc) cannot give an unnamed file a name.
std::optional<int> ReplaceThroughUnnamed(const std::string& path, std::string_view content, mode_t mode,
                                         ContentFlush flush)
{
    const int fd = ::open(FolderOfPath(path).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0) {
        if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL) return std::nullopt;
        return errno;
    }
    if (!WriteContent(fd, content, mode, flush)) return CloseKeepingError(fd, errno);
    // Naming an unnamed file by its descriptor needs a privilege; its entry in /proc does not.
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    // A file that is not there yet simply gets its name; an old one is replaced by a rename,
    // which needs the new file under a name of its own for a moment.
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0)
        return CloseKeepingError(fd, 0);
    std::string temp;
    int error = 0;
    for (int tries = 0; tries < kNameTries; ++tries) {
        temp = TemporaryName(path);
        error = ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temp.c_str(), AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
        if (error != EEXIST) break;
    }
    const bool named = error == 0;
    error = CloseKeepingError(fd, error);
    if (named && error != 0) ::unlink(temp.c_str());
    if (!named && error == ENOENT) return std::nullopt;
    if (error != 0) return error;
    return RenameOver(temp, path);
}

int ReplaceThroughNamed(const std::string& path, std::string_view content, mode_t mode, ContentFlush flush)
{
    std::string temp = path + std::string(kTemporaryInfix) + std::string(kRandomLetters, 'X');
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return errno;
    const int error = CloseKeepingError(fd, WriteContent(fd, content, mode, flush) ? 0 : errno);
    if (error != 0) {
        ::unlink(temp.c_str());
        return error;
    }
    return RenameOver(temp, path);
}

} // namespace

std::string TemporaryNameBeside(const std::string& path)
{
    return TemporaryName(path);
}

int ReplaceFile(const std::string& path, std::string_view content, mode_t mode, TemporaryNaming naming,
                ContentFlush flush)
{
    RemoveStaleTemporaries(path);
    if (naming == TemporaryNaming::Unnamed)
        if (const std::optional<int> error = ReplaceThroughUnnamed(path, content, mode, flush)) return *error;
    return ReplaceThroughNamed(path, content, mode, flush);
}
