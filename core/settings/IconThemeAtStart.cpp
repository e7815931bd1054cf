#include "settings/IconThemeAtStart.h"

#include "settings/ConfigStore.h"
#include "settings/IconThemes.h"

std::string IconThemeAtStart(ConfigStore& config, IconThemes& themes)
{
    themes.FindInstalledIconThemes();
    const IconSet choice = config.Get<IconSet>(Setting::IconSet);
    if (choice < IconSet::System) return "System";
    const std::string theme = config.Get<std::string>(Setting::DesktopIconTheme);
    // The System set is stored under its own name; files of earlier versions may hold a desktop
    // theme's name with the same number.
    if (choice == IconSet::System && theme == "System") return theme;
    if (themes.CheckIconTheme(theme)) return theme;
    config.Set<IconSet>(Setting::IconSet, IconSet::Oxygen);
    return "";
}
