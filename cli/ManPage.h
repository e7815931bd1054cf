#pragma once

#include <string>

// The command line program's manual page (section 1, man macros), made from the same option and
// command tables as its help, so that the page names what the help names.
std::string ManPage();
