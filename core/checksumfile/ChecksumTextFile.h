#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>

// Reading a checksum file as text.

// The text test on the first 1024 bytes, or on the first line when that is longer: after an
// optional byte-order mark (UTF-8, or UCS-2 of either order; zero bytes are allowed after the
// big-endian one) every byte is tab, form feed, Ctrl-Z, CR, LF or 32 and above, and the first
// line ends within the length of the longest path and a digest (PATH_MAX and a little more),
// so that every line the writer makes passes. An empty file is text; a missing file, one that
// cannot be opened, and anything but a regular file (never opened, so a FIFO cannot block)
// are not. A relative path is taken from the open folder `from` (AT_FDCWD: the current folder).
bool IsTextFile(const std::string& path, int from = AT_FDCWD);

// The whole file, or the errno of the open or of the read that failed; a relative path is taken
// from the open folder `from`.
struct FileBytesResult {
    int OpenError = 0;
    int ReadError = 0;
};
FileBytesResult ReadFileBytes(const std::string& path, std::string& content, int from = AT_FDCWD);

// Lines ending at LF, CR LF or a lone CR; a Ctrl-Z ends the text. A last line without a
// line end still counts; a text ending in a line end has no empty line after it.
std::vector<std::string> SplitTextLines(std::string_view content);
