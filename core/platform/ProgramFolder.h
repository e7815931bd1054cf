#pragma once

#include <string>

// The folder of the running program file, ending with "/".
std::string ProgramFolder();

// Where the program's data files (language files) are: the program's folder, else
// "../share/quorvane/" beside it for an installed copy; ends with "/". The first folder
// holding `fileName` wins; without one, the program's folder.
std::string ProgramDataFolder(const std::string& fileName);
