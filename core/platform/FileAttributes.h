#pragma once

#include <cstdint>
#include <ctime>
#include <string>

#include <fcntl.h>

struct stat;

// The attribute bits the program reasons with, mapped from Linux facts:
// read-only = a folder not writable by this process (files are not asked: no caller reasons
// with it, and it costs a system call per file), hidden = the name begins with ".",
// system = neither a regular file nor a folder (FIFO, socket, device, dangling link),
// folder = a folder (a link to a folder counts as one), archive = never set.
inline constexpr int kAttrReadOnly = 1;
inline constexpr int kAttrHidden = 2;
inline constexpr int kAttrSystem = 4;
inline constexpr int kAttrDirectory = 16;
inline constexpr int kAttrArchive = 32;

// Which file a look found, and in which state. Two looks that agree on all of these saw the same
// file with the same content, as far as the file system can tell: a change that keeps the size
// and falls within the same tick of the file system's clock goes unseen.
struct FileState {
    std::uint64_t Device = 0;
    std::uint64_t Inode = 0;
    std::int64_t Size = 0;
    timespec Modified{};
    timespec Changed{};
};
FileState FileStateOf(const struct stat& facts);
bool SameFileState(const FileState& a, const FileState& b);

// What a directory listing tells about one entry. Looking an entry up never opens it,
// so a FIFO or a device cannot block or be disturbed.
struct FileEntry {
    bool Found = false;
    int Attributes = 0;
    std::int64_t Size = 0; // bytes of a regular file; 0 for folders and special files
    std::time_t Modified = 0;
    // Which file it is (of the target, for a link): names that alias one file share these.
    std::uint64_t Device = 0;
    std::uint64_t Inode = 0;
    FileState State; // of the target, for a link
    bool IsLink = false;
};

// A relative path is taken from the open folder `from` (AT_FDCWD: the current folder).
FileEntry LookUpFileEntry(const std::string& path, int from = AT_FDCWD);

// True when the last name of the path begins with "." ("." and ".." themselves do not count).
bool IsHiddenName(const std::string& path);

// True when the path's last name is a symbolic link (dangling or not); a relative path is
// taken from the open folder `from`.
bool IsSymbolicLink(const std::string& path, int from = AT_FDCWD);

// What the path leads to, links followed (a link that leads nowhere leads to nothing): something
// that is not a folder (a file, or a special file), or a folder. A relative path is taken from
// the open folder `from`.
bool LeadsToFile(const std::string& path, int from = AT_FDCWD);
bool LeadsToFolder(const std::string& path, int from = AT_FDCWD);
