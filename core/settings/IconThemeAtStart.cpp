#include "settings/IconThemeAtStart.h"

#include "settings/ConfigStore.h"
#include "settings/IconThemes.h"

std::string IconThemeAtStart(ConfigStore& config, IconThemes& themes)
{
    themes.FindInstalledIconThemes();
    if (config.Get<IconSet>(Setting::IconSet) < IconSet::DesktopTheme) return "System";
    const std::string theme = config.Get<std::string>(Setting::DesktopIconTheme);
    if (themes.CheckIconTheme(theme)) return theme;
    config.Set<IconSet>(Setting::IconSet, IconSet::Oxygen);
    return "";
}
