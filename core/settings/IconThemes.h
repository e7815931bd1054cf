#pragma once

#include <functional>
#include <string>
#include <vector>

class MessageTexts;
class UiHost;

// Finds desktop icon themes (freedesktop.org layout: a folder with "index.theme" and
// sub-folders per size and context) and single 16-pixel icons in them. File system only;
// the pictures themselves are loaded by whoever draws them.
class IconThemes {
public:
    IconThemes(UiHost& host, const MessageTexts& messages);

    // The folder holding the theme folders, ending with "/"; "-1" when none was found.
    std::string IconBaseDir;
    // Names of the usable themes found at start.
    std::vector<std::string> IconThemeList;
    // Themes still to search during one icon lookup.
    std::vector<std::string> InheritedThemes;
    // The debug lines of the lookups, oldest first, until ClearDebugLog.
    std::vector<std::string> DebugLog;
    // Told before each inherited theme is searched, for the debug window's list.
    std::function<void(const std::vector<std::string>&)> InheritedThemesChanged;

    // The first "icons" folder under the XDG data folders, with "/"; "-1" (and an error box)
    // when there is none.
    std::string IconBaseFolder();
    // Fills IconThemeList from the theme folders of the icon base folder.
    void FindInstalledIconThemes();
    // Sets IconBaseDir; true when the theme still has its "index.theme". Otherwise tells the
    // user that the stored theme is gone.
    bool CheckIconTheme(const std::string& theme);
    // The path of a 16-pixel icon from the theme, its inherited themes or the fallback theme;
    // "" when none has it, "-1" when the theme's "index.theme" is broken.
    std::string FindThemeIcon(const std::string& icon, const std::string& context, const std::string& theme);
    std::string SearchTheme(const std::string& icon, const std::string& theme);
    std::string SearchHicolor(const std::string& icon, const std::string& context);

    void ClearDebugLog() { DebugLog.clear(); }

private:
    void Debug(std::string line) { DebugLog.push_back(std::move(line)); }

    UiHost& m_host;
    const MessageTexts& m_messages;
};
