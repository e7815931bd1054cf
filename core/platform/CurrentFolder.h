#pragma once

#include <string>

// The process's current folder, where relative paths given by the user start. Jobs never
// change it: they reach their folders by handle.

// The current folder's path; empty when the system cannot tell it.
std::string CurrentFolderPath();
