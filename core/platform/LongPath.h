#pragma once

#include "platform/FileDescriptor.h"

#include <string>

#include <dirent.h>
#include <fcntl.h>

// The system refuses whole paths longer than PATH_MAX, though folders may nest deeper. Such a
// path is reached one folder at a time, each opened relative to the one before, so that every
// file a scan can list can also be read, looked at and written.

// Each of these takes a relative path from the open folder `from` (AT_FDCWD: the process's
// current folder), as the *at calls do; an absolute path stands for itself.

// Opens a folder (following links, like open) for listing or as the base of *at calls; works
// for a path of any length ("" is the folder `from` itself). Invalid with errno set on failure.
FileDescriptor OpenFolder(const std::string& path, int from = AT_FDCWD);

// opendir for a path of any length ("" is the folder `from` itself).
DIR* OpenFolderListing(const std::string& path, int from = AT_FDCWD);

// A path as a folder and a name for the *at calls: a path the system takes whole stays as it
// is, relative to `from`; a longer one is split into its opened folder and its last name.
struct PathAt {
    FileDescriptor Opened; // holds the folder when one had to be opened
    int Folder = AT_FDCWD;
    std::string Name;
    // False when the folder of a long path could not be opened (errno tells why).
    bool Reached = true;
};
PathAt ReachPath(const std::string& path, int from = AT_FDCWD);
