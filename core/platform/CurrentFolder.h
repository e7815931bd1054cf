#pragma once

#include <cstdint>
#include <string>

// Every change of the process's current folder goes through here, so that code working with
// names relative to a folder can tell cheaply whether the process may have moved since it
// entered that folder.

// chdir, counted; true on success (errno tells why not).
bool ChangeCurrentFolder(const std::string& folder);
// fchdir, counted.
bool ChangeCurrentFolder(int folderDescriptor);

// Grows with every attempt to change the current folder.
std::uint64_t CurrentFolderChanges();

// The current folder's path; empty when the system cannot tell it.
std::string CurrentFolderPath();
