#include "settings/StartupLoad.h"

#include "platform/ProgramFolder.h"
#include "platform/SystemLanguage.h"
#include "settings/ConfigPaths.h"
#include "settings/Language.h"

#include <sys/stat.h>

namespace {

// Numbered as the settings dialog and the sound player number them: 0 aplay, 1 paplay, 3 none.
std::string DefaultSoundPlayerIndex()
{
    struct stat st {};
    if (::stat("/usr/bin/aplay", &st) == 0) return "0";
    if (::stat("/usr/bin/paplay", &st) == 0) return "1";
    return "3";
}

} // namespace

void AddSettingsRec(std::vector<SettingsRec>& catalogue, std::string section, std::string ident, std::string value)
{
    catalogue.push_back(SettingsRec{std::move(section), std::move(ident), std::move(value)});
}

std::string GermanLanguageFilePath()
{
    return ProgramDataFolder(kGermanLanguageFileName) + kGermanLanguageFileName;
}

std::vector<SettingsRec> BuildSettingsCatalogue()
{
    std::vector<SettingsRec> catalogue;
    AddSettingsRec(catalogue, "rgfilehandle", "ItemIndex", "1");
    AddSettingsRec(catalogue, "rgComments", "ItemIndex", "1");
    AddSettingsRec(catalogue, "rgBuffers", "ItemIndex", "1");
    AddSettingsRec(catalogue, "rgCompleteInfo", "ItemIndex", "1");
    AddSettingsRec(catalogue, "rgCompleteInfo", "SiteName", "ABC");
    AddSettingsRec(catalogue, "rgFileSize", "ItemIndex", "1");
    AddSettingsRec(catalogue, "CheckBoxMD5V2", "Checked", "False");
    AddSettingsRec(catalogue, "CheckBoxMD5V3", "Checked", "False");
    AddSettingsRec(catalogue, "CheckBoxAllowImport", "Checked", "False");
    AddSettingsRec(catalogue, "CheckboxCancelDlg", "checked", "true");
    AddSettingsRec(catalogue, "Skiplist", "Enabled", "False");
    AddSettingsRec(catalogue, "DateFormat", "Itemindex", "0");
    AddSettingsRec(catalogue, "SkiplistDirs", "Enabled", "False");
    AddSettingsRec(catalogue, "SkiplistFiles", "Enabled", "False");
    AddSettingsRec(catalogue, "Form", "Height", "512");
    AddSettingsRec(catalogue, "Form", "Left", "136");
    AddSettingsRec(catalogue, "Form", "Top", "61");
    AddSettingsRec(catalogue, "Form", "Width", "756");
    AddSettingsRec(catalogue, "VerifyMode", "QuickMode", "True");
    AddSettingsRec(catalogue, "TreeViewStyle", "ItemIndex", "0");
    AddSettingsRec(catalogue, "CheckBoxDisableProgressBar", "checked", "False");
    AddSettingsRec(catalogue, "CheckBoxVistaWin7Fix", "checked", "0");
    AddSettingsRec(catalogue, "Notebook-Page#10", "TreeView", "0");
    AddSettingsRec(catalogue, "CheckboxTooManyFilesWarning", "checked", "1");
    AddSettingsRec(catalogue, "Timer", "Interval", "600");
    AddSettingsRec(catalogue, "TreeViewStyle", "ItemIndex", "0");
    AddSettingsRec(catalogue, "RgTimerHandle", "ItemIndex", "0");
    AddSettingsRec(catalogue, "CharacterEncoding", "ItemIndex", "0");
    AddSettingsRec(catalogue, "CheckBoxMD5V4", "checked", "False");
    AddSettingsRec(catalogue, "PopUpOptionsShowHidden", "checked", "False");
    AddSettingsRec(catalogue, "PopUpOptionsSorting", "checked", "False");
    AddSettingsRec(catalogue, "CheckBoxAllowDisplayWritePermission", "checked", "False");
    AddSettingsRec(catalogue, "CheckBoxDisableLeftPanel", "checked", "False");
    AddSettingsRec(catalogue, "Linux-Other-IconTheme", "IconThemeName", "*");    AddSettingsRec(catalogue, "LinuxSoundPlayer", "Index", DefaultSoundPlayerIndex());
    for (int n = 0; n <= 33; ++n)
        AddSettingsRec(catalogue, "TreeViewIconSet", "Icon#" + std::to_string(n), " ");
    // Every system gets the language keys, since the language loader and the settings dialog
    // read them; only a German desktop starts out with the German file.
    if (SystemLanguageIsGerman()) {
        AddSettingsRec(catalogue, "Language-Setup", "Filename", GermanLanguageFilePath());
        AddSettingsRec(catalogue, "Language-Setup", "InitialDir", ConfigFolder());
        AddSettingsRec(catalogue, "Language-Setup", "ItemIndex", "1");
    } else {
        AddSettingsRec(catalogue, "Language-Setup", "Filename", "Default");
        AddSettingsRec(catalogue, "Language-Setup", "InitialDir", ConfigFolder());
        AddSettingsRec(catalogue, "Language-Setup", "ItemIndex", "0");
    }
    return catalogue;
}
