#include "settings/SettingsTable.h"

#include "platform/SystemLanguage.h"
#include "settings/ConfigPaths.h"
#include "settings/StartupLoad.h"

#include <sys/stat.h>

namespace {

std::string WithNumber(const char* name, Numbered numbering, Numbered where, int number)
{
    return numbering == where ? name + std::to_string(number) : std::string(name);
}

std::string StoredText(long long number)
{
    return std::to_string(number);
}

} // namespace

std::string SettingSection(const SettingRow& row, int number)
{
    return WithNumber(row.Section, row.Numbering, Numbered::InSection, number);
}

std::string SettingKeyName(const SettingRow& row, int number)
{
    return WithNumber(row.Key, row.Numbering, Numbered::InKey, number);
}

// The first player found; none when neither is installed.
std::string DefaultSoundPlayer()
{
    struct stat st {};
    if (::stat("/usr/bin/aplay", &st) == 0) return StoredText(StoredNumber(SoundPlayer::Aplay));
    if (::stat("/usr/bin/paplay", &st) == 0) return StoredText(StoredNumber(SoundPlayer::Paplay));
    return StoredText(StoredNumber(SoundPlayer::None));
}

// Every system gets the language keys, since the language loader and the settings dialog
// read them; only a German desktop starts out with the German file.
std::string DefaultLanguageFile()
{
    return SystemLanguageIsGerman() ? GermanLanguageFilePath() : "Default";
}

std::string DefaultLanguageFolder()
{
    return ConfigFolder();
}

std::string DefaultLanguageChoice()
{
    return StoredText(StoredNumber(SystemLanguageIsGerman() ? LanguageChoice::German : LanguageChoice::BuiltInEnglish));
}
