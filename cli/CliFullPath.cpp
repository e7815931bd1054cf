#include "cli/CliFullPath.h"

#include "files/PathHelpers.h"
#include "platform/CurrentFolder.h"

namespace {

// Jobs change the process's folder as they go; every path on the command line means what it
// meant where the command was started.
std::string& StartFolder()
{
    static std::string folder;
    return folder;
}

} // namespace

void RememberStartFolder()
{
    StartFolder() = CurrentFolderPath();
}

std::string CliFullPath(const std::string& path)
{
    if (path.starts_with('/')) return ExcludeTrailingDelimiter(path);
    const std::string folder = StartFolder().empty() ? CurrentFolderPath() : StartFolder();
    if (folder.empty()) return path;
    std::string full = JoinedPath(folder, path);
    while (full.size() > 2 && full.ends_with("/.")) full.resize(full.size() - 2);
    return ExcludeTrailingDelimiter(full);
}
