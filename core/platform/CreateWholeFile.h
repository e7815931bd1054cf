#pragma once

#include <string>
#include <string_view>

#include <fcntl.h>

// Creates a new file with all its content at once: it is written into an unnamed file of the
// folder and gets its name only when complete, so that nobody ever sees it half written, not
// even after a kill. Where the file system has no unnamed files, the file is created under its
// name and removed again when writing fails. An existing name (a link too) is never replaced.
struct CreateWholeFileResult {
    int OpenError = 0;  // the file could not be made: EEXIST when the name is taken
    int WriteError = 0; // it was made but not written; nothing is left of it
};
// A relative path is taken from the open folder `from` (AT_FDCWD: the current folder).
CreateWholeFileResult CreateWholeFile(const std::string& path, std::string_view content, int from = AT_FDCWD);
