#include "cli/CliFullPath.h"

#include "files/PathHelpers.h"

#include <cerrno>

#include <unistd.h>

namespace {

// Jobs change the process's folder as they go; every path on the command line means what it
// meant where the command was started.
std::string& StartFolder()
{
    static std::string folder;
    return folder;
}

std::string CurrentFolder()
{
    std::string folder(4096, '\0');
    while (!::getcwd(folder.data(), folder.size())) {
        if (errno != ERANGE) return {};
        folder.resize(folder.size() * 2);
    }
    folder.resize(folder.find('\0'));
    return folder;
}

} // namespace

void RememberStartFolder()
{
    StartFolder() = CurrentFolder();
}

std::string CliFullPath(const std::string& path)
{
    if (path.starts_with('/')) return ExcludeTrailingDelimiter(path);
    const std::string folder = StartFolder().empty() ? CurrentFolder() : StartFolder();
    if (folder.empty()) return path;
    std::string full = IncludeTrailingDelimiter(folder) + path;
    while (full.size() > 2 && full.ends_with("/.")) full.resize(full.size() - 2);
    return ExcludeTrailingDelimiter(full);
}
