#pragma once

#include <string>

class UiHost;

// Where the configuration lives: $XDG_CONFIG_HOME, else $HOME/.config, with the program's own
// folder "quorvane/" in it. Computed afresh at every call, so a changed environment is seen.
std::string XdgConfigHome();
std::string ConfigFolder();   // ends with "/"
std::string ConfigFilePath(); // ConfigFolder() + "quorvane.cfg"
inline constexpr const char* kConfigFileName = "quorvane.cfg";

// The desktop's configuration folder for the debug command; tells the user when it is missing.
std::string GetXdgConfigHome(UiHost& host);
