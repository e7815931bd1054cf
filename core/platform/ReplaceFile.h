#pragma once

#include <string>
#include <string_view>

#include <sys/types.h>

// How the new content lies in the folder before it takes the file's name.
enum class TemporaryNaming {
    // An unnamed file, given a name only once it is complete, so that a kill while it is
    // written leaves nothing behind; where the file system has no unnamed files, a named one.
    Unnamed,
    // A file with a temporary name from the start.
    Named,
};

// Whether the new content reaches the disk before it takes the file's name.
enum class ContentFlush {
    // Flushed first: after a power loss the path holds the old file or the whole new one.
    BeforeRename,
    // Left to the caller, who makes many files durable together later (SyncFiles): until then a
    // power loss may leave the new file empty or cut short under the name, never a mix of old
    // and new. For files whose reader takes such a file for none.
    ByCaller,
};

// A temporary name is the file's path, this, and six letters or digits. A file of such a name
// that belongs to this user and has not changed for a while is the leftover of a write that
// was cut off (a kill, a crash, a power loss): the next write of the same file removes it.
inline constexpr std::string_view kTemporaryInfix = ".tmp-";

// `path` with the infix and six letters or digits: a name beside it for content that takes its
// place later.
std::string TemporaryNameBeside(const std::string& path);

// Makes `content` the file at `path`, with the permission bits `mode`. The content is written
// into a new file beside it (flushed to disk as `flush` says), and the new file is then renamed
// over the old one: for every other process the path holds the old file or the whole new one
// at every moment. The rename is not yet durable when this returns (see SyncFolder). 0, or the
// errno of the step that failed.
int ReplaceFile(const std::string& path, std::string_view content, mode_t mode,
                TemporaryNaming naming = TemporaryNaming::Unnamed, ContentFlush flush = ContentFlush::BeforeRename);
