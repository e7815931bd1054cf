/*
 * Asks getcwd for the current folder, doubling the buffer from 4096 bytes for as long as it
 * reports ERANGE.
 */
#include "platform/CurrentFolder.h"

#include <cerrno>

#include <unistd.h>

std::string CurrentFolderPath()
{
    std::string folder(4096, '\0');
    while (!::getcwd(folder.data(), folder.size())) {
        if (errno != ERANGE) return {};
        folder.resize(folder.size() * 2);
    }
    folder.resize(folder.find('\0'));
    return folder;
}
