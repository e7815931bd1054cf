#pragma once

#include "platform/FileDescriptor.h"

#include <string>

// A folder held open, with the path it was opened by. Names inside it are reached relative to
// the open folder itself (the *at calls), so a folder that is renamed, or swapped for a link,
// after it was opened cannot send a look, an open, a rename or a delete anywhere else; and the
// process's current folder never has to change.
class FolderHandle {
public:
    // Holds the folder `path` (of any length; a relative one is taken from the process's current
    // folder, "" names none). The folder held already is kept when it was opened by the same
    // path (a final "/" aside), so the entries of one folder share one open. False with errno
    // set when the folder cannot be opened; nothing is held then, and the next Hold tries again.
    bool Hold(const std::string& path);
    // Lets the folder go; the next Hold opens it afresh.
    void Release();

    bool Held() const { return m_folder.Valid(); }
    // The open folder for the *at calls; -1 while none is held, so that they fail (EBADF) for
    // relative names instead of reaching into the process's current folder.
    int Descriptor() const { return m_folder.Get(); }
    const std::string& Path() const { return m_path; }

private:
    FileDescriptor m_folder;
    std::string m_path; // as given to Hold, without a final "/"
};
