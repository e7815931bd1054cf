#pragma once

#include "platform/FileAttributes.h"

#include <cstddef>
#include <cstdint>
#include <string>

// A regular file opened for hashing, closed when it goes out of scope. It opens without ever
// blocking, and a FIFO, socket or device is refused, not opened. Nothing here touches the
// program's state, so a worker thread may hash with it.
class HashedFile {
public:
    HashedFile() = default;
    ~HashedFile();
    HashedFile(const HashedFile&) = delete;
    HashedFile& operator=(const HashedFile&) = delete;

    // Opens `name` relative to the open folder `folder` (AT_FDCWD: the current folder) unless it
    // is absolute. `seenRegular`: the caller has just found the name to be a regular file, so
    // it is not looked at again before it is opened (what was opened is still checked).
    bool Open(int folder, const std::string& name, bool seenRegular);

    // Fills up to `size` bytes (a short count only at the end of the file); -1 on an error.
    // The file is read up to the size it had when it was opened: a short read before that is
    // continued, and there the file ends without asking it once more, so a file that grows
    // while it is read is judged as it was. A file that tells no size (as some kernel files
    // do) is read until it gives no more.
    long long Read(std::uint8_t* buffer, std::size_t size);

    int Percent() const;
    std::int64_t Position() const { return m_position; }
    std::int64_t Size() const { return m_size; }
    // The file as it was when it was opened.
    const FileState& State() const { return m_state; }

    // Why the last Open or Read failed: the system's error code, and the text to show for it.
    int ErrorCode() const { return m_error; }
    std::string ErrorText() const;

private:
    bool Fail(int code);
    bool IsRegular(unsigned mode);

    int m_fd = -1;
    std::int64_t m_size = 0;
    std::int64_t m_position = 0;
    FileState m_state;
    int m_error = 0;
    unsigned m_specialMode = 0; // the kind of a special file that was refused
};
