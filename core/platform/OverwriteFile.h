#pragma once

#include <string>
#include <string_view>

#include <sys/types.h>

// Writes `content` into the regular file at `path` where it lies, or into a new file of that
// name (permission bits `mode`) when there is none, and cuts off whatever stood beyond it.
// Nothing is renamed, linked or flushed, so that the call never waits for the file system's
// journal while another program keeps the disk busy. A kill or a power loss halfway may leave
// the new text cut short, or new text followed by the old one's rest: only for files that are
// a cache whose reader takes such a file for none, or whose every line speaks for itself.
// A link, a file of several names or anything but a regular file is left as it is. 0, or the
// errno of the step that failed (ELOOP for a link, EMLINK for a file of several names).
int OverwriteFile(const std::string& path, std::string_view content, mode_t mode);
