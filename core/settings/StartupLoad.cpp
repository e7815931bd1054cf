/*
 * Brings the configuration file up to the full catalogue at start-up. The folder is made, every
 * missing key gets its default, the main window's geometry is read, and the German language path
 * is refreshed. The document is saved once, after all changes. The language file is opened only
 * after that, so the update message can use its text.
 */
#include "settings/StartupLoad.h"

#include "base/Text.h"
#include "host/UiHost.h"
#include "settings/ConfigPaths.h"
#include "settings/ConfigStore.h"
#include "settings/Language.h"
#include "settings/SettingsTable.h"

#include <cerrno>
#include <filesystem>
#include <optional>
#include <system_error>

namespace {

// The absence marker: a key whose stored text is exactly -1 compares equal to it and is rewritten
// with its default, just like a missing one.
constexpr const char* kMissing = "-1";

void CreateConfigFolder(UiHost& host)
{
    const std::string folder = ConfigFolder();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // A path that exists but is not a folder gives no error code, so ENOTDIR is reported instead;
    // in both cases the program ends.
    if (error || !std::filesystem::is_directory(folder)) {
        const int code = error ? error.value() : ENOTDIR;
        host.ShowError("Could not create directory  : " + folder + "\r" + "Fehlercode : " + std::to_string(code));
        EndProgram(host, 0);
    }
}

// Booleans given as "True"/"False" in any letter case are stored as "1"/"0".
std::string StoredDefault(const std::string& value)
{
    const std::string upper = ToUpperAscii(value);
    if (upper == "TRUE") return "1";
    if (upper == "FALSE") return "0";
    return value;
}

std::optional<std::string> StoredValue(const IniDocument& document, Setting setting)
{
    const SettingRow& row = SettingRowOf(setting);
    return document.Value(row.Section, row.Key);
}

std::uint16_t GeometryValue(const IniDocument& document, Setting setting)
{
    long long value = 0;
    // Missing or non-numeric text gives 0. The cast keeps only the low 16 bits, so 70000 becomes
    // 4464 and -1 becomes 65535.
    if (!ParseDecimal(StoredValue(document, setting).value_or("0"), value)) value = 0;
    return static_cast<std::uint16_t>(value);
}

} // namespace

void LoadSettingsAtStartup(ConfigStore& config, Language& language, StartupState& state,
                           const std::function<void()>& languageOpened)
{
    UiHost& host = config.Host();
    CreateConfigFolder(host);

    IniDocument document = config.LoadDocument();
    bool changed = false;
    state.Updated = false;
    state.ConfigUpdateRows.clear();
    for (const CatalogueEntry& rec : BuildSettingsCatalogue()) {
        const std::string present = document.Value(rec.Section, rec.Ident).value_or(kMissing);
        if (present != kMissing) {
            // Every catalogue entry gets a row, whether present or added, so the debug list shows
            // the whole catalogue in catalogue order.
            state.ConfigUpdateRows.push_back(ConfigUpdateRow{rec.Section, rec.Ident, rec.Value, false, 14});
            continue;
        }
        // The document gets 1 or 0 for a boolean, but the row keeps the catalogue's own text.
        document.SetValue(rec.Section, rec.Ident, StoredDefault(rec.Value));
        state.ConfigUpdateRows.push_back(ConfigUpdateRow{rec.Section, rec.Ident, rec.Value, true, 18});
        state.Updated = changed = true;
    }

    state.Height = GeometryValue(document, Setting::MainWindowHeight);
    state.Left = GeometryValue(document, Setting::MainWindowLeft);
    state.Top = GeometryValue(document, Setting::MainWindowTop);
    state.Width = GeometryValue(document, Setting::MainWindowWidth);

    // The German file follows the program when its folder moves; a custom file stays chosen.
    if (StoredValue(document, Setting::LanguageChoice) == std::to_string(StoredNumber(LanguageChoice::German))) {
        const std::string german = GermanLanguageFilePath();
        if (StoredValue(document, Setting::LanguageFile) != german) {
            const SettingRow& file = SettingRowOf(Setting::LanguageFile);
            document.SetValue(file.Section, file.Key, german);
            // This sets only changed. A path fix alone saves the file but leaves Updated false, so
            // it brings no update message.
            changed = true;
        }
    }
    // An update that did not reach the disk is not told as one; the failure was shown.
    if (changed && !config.SaveDocument(document)) state.Updated = false;

    language.OpenLanguageFile();
    if (languageOpened) languageOpened();
    // Without a loaded language file, the English fallback text is shown.
    if (state.Updated) {
        host.ShowMessage(language.LanguageLoaded ? language.LangText("Message", "UpdateConfigFile")
                                                 : "Configuration file was successfully updated !");
    }
}
