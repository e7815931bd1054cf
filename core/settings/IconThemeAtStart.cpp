#include "settings/IconThemeAtStart.h"

#include "settings/ConfigStore.h"
#include "settings/IconThemes.h"

std::string IconThemeAtStart(ConfigStore& config, IconThemes& themes)
{
    themes.FindInstalledIconThemes();
    if (config.ReadConfigInteger("TreeViewStyle", "ItemIndex") <= 4) return "System";
    const std::string theme = config.ReadConfigString("Linux-Other-IconTheme", "IconThemeName");
    if (themes.CheckIconTheme(theme)) return theme;
    config.WriteConfigString("TreeViewStyle", "ItemIndex", "0");
    return "";
}
