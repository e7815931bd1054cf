#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class ConfigStore;
class Language;

// One catalogue entry: where a setting lives and its default as text.
struct CatalogueEntry {
    std::string Section;
    std::string Ident;
    std::string Value;
};

// One row of the debug window's configuration-update list.
struct ConfigUpdateRow {
    std::string Section;
    std::string Ident;
    std::string Value;
    bool Update = false; // shown as "True"/"False"
    int Icon = 14;       // 14 present, 18 added
};

// What the start-up load leaves behind for the main window and the debug window.
struct StartupState {
    std::uint16_t Height = 0;
    std::uint16_t Left = 0;
    std::uint16_t Top = 0;
    std::uint16_t Width = 0;
    std::vector<ConfigUpdateRow> ConfigUpdateRows;
    bool Updated = false;
};

// Every setting that a first start writes, with its default, in the order it is written.
std::vector<CatalogueEntry> BuildSettingsCatalogue();
// The shipped German language file where the program finds it.
std::string GermanLanguageFilePath();

// Creates the configuration folder and file, adds every missing catalogue key with its default,
// reads the main window's geometry, opens the language file and tells about an update.
// `languageOpened` runs between the opening and the update message: a window puts on its
// texts there, so that the message does not sit on a window in another language.
void LoadSettingsAtStartup(ConfigStore& config, Language& language, StartupState& state,
                           const std::function<void()>& languageOpened = {});
