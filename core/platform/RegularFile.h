#pragma once

#include <cstddef>
#include <limits>
#include <string>

#include <fcntl.h>

// Whether a symbolic link as the last name of a path is followed. Files of the folders a job
// works in (check records, markers) are taken only as they lie there: a link could lead out
// of the folder or to a device. The user's own files (configuration, language files) may be
// links, as dotfiles often are.
enum class Links { Follow, Refuse };

// What reading a regular file gave. OpenError is the errno of a failed open: ELOOP for a link
// that was refused, EINVAL for anything that is not a regular file (FIFO, socket, device,
// folder). ReadError is the errno of a failed read. Cut means that the file holds more than
// the bytes read.
struct RegularFileRead {
    int OpenError = 0;
    int ReadError = 0;
    bool Cut = false;
    // The whole file was read.
    bool Whole() const { return OpenError == 0 && ReadError == 0 && !Cut; }
};

inline constexpr std::size_t kWholeFile = std::numeric_limits<std::size_t>::max();

// Reads at most `limit` bytes from the start of `path` into `content`, when the path names a
// regular file; a relative path is taken from the open folder `from` (AT_FDCWD: the current
// folder). The open never waits (a FIFO cannot block it), never makes a terminal the
// controlling one, and what was opened is looked at before a byte is read, so a device that
// never ends is never read.
RegularFileRead ReadRegularFile(const std::string& path, std::string& content, std::size_t limit, Links links,
                                int from = AT_FDCWD);
