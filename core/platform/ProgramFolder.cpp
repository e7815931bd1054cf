/*
 * Finds the running program's folder through the /proc/self/exe link, and picks the data folder by
 * probing for a file there or in the installed share folder.
 */
#include "platform/ProgramFolder.h"

#include <climits>
#include <sys/stat.h>
#include <unistd.h>

std::string ProgramFolder()
{
    char buffer[PATH_MAX];
    // readlink adds no NUL; the returned length marks the end of the path.
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0) return "./";
    std::string path(buffer, static_cast<std::size_t>(length));
    return path.substr(0, path.rfind('/') + 1);
}

std::string ProgramDataFolder(const std::string& fileName)
{
    const std::string folder = ProgramFolder();
    // The program's own folder is tried before the share folder, so a copy beside the program
    // wins.
    for (const std::string& candidate : {folder, folder + "../share/quorvane/"}) {
        struct stat st {};
        if (::stat((candidate + fileName).c_str(), &st) == 0) return candidate;
    }
    return folder;
}
