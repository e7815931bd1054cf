/*
 * Builds the section, key and default text of every setting a first start writes, and locates the
 * German language file in the program's data folder.
 */
#include "settings/StartupLoad.h"

#include "platform/ProgramFolder.h"
#include "settings/Language.h"
#include "settings/SettingsTable.h"

std::string GermanLanguageFilePath()
{
    return ProgramDataFolder(kGermanLanguageFileName) + kGermanLanguageFileName;
}

std::vector<CatalogueEntry> BuildSettingsCatalogue()
{
    std::vector<CatalogueEntry> catalogue;
    for (const SettingRow& row : kSettingsTable) {
        if (!row.Default.WrittenAtStart()) continue;
        const std::string value = row.Default.Value();
        // A numbered setting gives Count entries with one default, so CustomIcon yields Icon#0 to
        // Icon#33 under TreeViewIconSet.
        for (int number = 0; number < row.Count; ++number)
            catalogue.push_back(CatalogueEntry{SettingSection(row, number), SettingKeyName(row, number), value});
    }
    return catalogue;
}
