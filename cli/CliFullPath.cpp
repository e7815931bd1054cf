#include "cli/CliFullPath.h"

#include "files/PathHelpers.h"

#include <unistd.h>

std::string CliFullPath(const std::string& path)
{
    if (path.starts_with('/')) return ExcludeTrailingDelimiter(path);
    std::string folder(4096, '\0');
    if (!::getcwd(folder.data(), folder.size())) return path;
    folder.resize(folder.find('\0'));
    std::string full = IncludeTrailingDelimiter(folder) + path;
    while (full.size() > 2 && full.ends_with("/.")) full.resize(full.size() - 2);
    return ExcludeTrailingDelimiter(full);
}
