#include "cli/CliFullPath.h"

#include "files/PathHelpers.h"

#include <cerrno>

#include <unistd.h>

namespace {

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

std::string CliFullPath(const std::string& path)
{
    if (path.starts_with('/')) return ExcludeTrailingDelimiter(path);
    const std::string folder = CurrentFolder();
    if (folder.empty()) return path;
    std::string full = IncludeTrailingDelimiter(folder) + path;
    while (full.size() > 2 && full.ends_with("/.")) full.resize(full.size() - 2);
    return ExcludeTrailingDelimiter(full);
}
