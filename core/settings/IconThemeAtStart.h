#pragma once

#include <string>

class ConfigStore;
class IconThemes;

// What the start of the program does with the icon themes: finds the installed ones, then
// picks the theme the system icon set is built from: the stored desktop theme when one is
// chosen, else "System" (also for the System set itself, stored with
// the name "System"). A stored theme that has gone is reported and the choice is
// reset to the first built-in set; then nothing is built and the result is "".
std::string IconThemeAtStart(ConfigStore& config, IconThemes& themes);
