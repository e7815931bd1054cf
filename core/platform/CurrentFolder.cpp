#include "platform/CurrentFolder.h"

#include "platform/LongPath.h"

#include <atomic>
#include <cerrno>

#include <unistd.h>

namespace {

std::atomic<std::uint64_t> g_changes{0};

} // namespace

bool ChangeCurrentFolder(const std::string& folder)
{
    ++g_changes;
    if (::chdir(folder.c_str()) == 0) return true;
    if (errno != ENAMETOOLONG) return false;
    const FileDescriptor opened = OpenFolder(folder);
    return opened && ::fchdir(opened.Get()) == 0;
}

bool ChangeCurrentFolder(int folderDescriptor)
{
    ++g_changes;
    return ::fchdir(folderDescriptor) == 0;
}

std::uint64_t CurrentFolderChanges()
{
    return g_changes.load();
}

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
