#pragma once

#include <string>
#include <vector>

// The folder that holds the path ("." for a bare name, "/" for a name in the root).
std::string FolderOfPath(const std::string& path);

// Makes the folder's entries durable: a file renamed into it survives a power loss.
void SyncFolder(const std::string& folder);

// Makes the files at `paths`, written without a flush of their own, durable together with
// their names: after this a power loss leaves each of them as it was last written. Flushes
// whatever else waits to be written to the same file systems too.
void SyncFiles(const std::vector<std::string>& paths);
