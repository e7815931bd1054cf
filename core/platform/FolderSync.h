#pragma once

#include <string>

// The folder that holds the path ("." for a bare name, "/" for a name in the root).
std::string FolderOfPath(const std::string& path);

// Makes the folder's entries durable: a file renamed into it survives a power loss.
void SyncFolder(const std::string& folder);
