/*
 * Turns a command-line path into a full one: an absolute path keeps its form, and a relative one
 * is joined to the current folder, losing each trailing "/.".
 */
#include "cli/CliFullPath.h"

#include "files/PathHelpers.h"
#include "platform/CurrentFolder.h"

std::string CliFullPath(const std::string& path)
{
    if (path.starts_with('/')) return ExcludeTrailingDelimiter(path);
    const std::string folder = CurrentFolderPath();
    // When the current folder is unknown, the relative path is returned as given.
    if (folder.empty()) return path;
    std::string full = IncludeTrailingDelimiter(folder) + path;
    while (full.size() > 2 && full.ends_with("/.")) full.resize(full.size() - 2);
    return ExcludeTrailingDelimiter(full);
}
