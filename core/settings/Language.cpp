/*
 * Reads the language file the configuration names into an IniDocument and serves its texts.
 * OpenLanguageFile reads the stored path through IniFile, compares Info "Version" with
 * kLanguageFileVersion, and sets LanguageLoaded only when they match; on a mismatch it closes the
 * file again. LangText and LangList read through OpenReader, which needs a loaded document. When
 * LangText finds a key missing, it asks the user and on Retry reopens the file and looks again.
 * ReadLanguageFileFacts reads any file's Info section on its own, without a Language object.
 */
#include "settings/Language.h"

#include "base/Text.h"
#include "host/UiHost.h"
#include "platform/FileAttributes.h"
#include "settings/ConfigStore.h"
#include "settings/IniFile.h"

namespace {

constexpr const char* kMissing = "-1";

// The language file's texts; none when it cannot be read (a special file is never opened).
std::unique_ptr<IniDocument> ReadIniText(const std::string& path)
{
    // A fresh IniFile per call; Readable is false for a file that is missing, not a regular file,
    // or over kIniFileSizeLimit.
    IniFile file(path);
    const IniDocument& document = file.Load();
    return file.Readable() ? std::make_unique<IniDocument>(document) : nullptr;
}

} // namespace

LanguageFileFacts ReadLanguageFileFacts(const std::string& path)
{
    LanguageFileFacts facts;
    if (!LeadsToFile(path)) return facts;
    const std::unique_ptr<IniDocument> document = ReadIniText(path);
    if (!document) return facts;
    facts.Readable = true;
    // Keys absent from the file leave these fields empty, while Readable is still true.
    facts.Version = document->Value("Info", "Version");
    facts.Name = document->Value("Info", "Language");
    return facts;
}

Language::Language(ConfigStore& config) : m_config(config) {}

void Language::OpenLanguageFile()
{
    LanguageLoaded = false;
    // With the built-in English choice nothing is read and LanguageLoaded stays false, so
    // FillMessageTexts falls back to the English defaults.
    if (m_config.Get<LanguageChoice>(Setting::LanguageChoice) == LanguageChoice::BuiltInEnglish) return;

    const std::optional<std::string> stored = m_config.Find<std::string>(Setting::LanguageFile);
    if (!stored) return;
    const std::string& path = *stored;
    UiHost& host = m_config.Host();
    if (!LeadsToFile(path)) {
        host.ShowError("Sorry cannot find languagefile\r\n" + path);
        return;
    }
    LanguageFile = ReadIniText(path);
    if (!LanguageFile) {
        host.ShowError("Sorry cannot find languagefile\r\n" + path);
        return;
    }
    // The path is kept before the version check, so FilePath still names a file rejected for its
    // version.
    m_path = path;
    // A file without Info "Version" compares as "-1", so it takes the incompatible branch and the
    // message shows "-1".
    const std::string version = LanguageFile->Value("Info", "Version").value_or(kMissing);
    if (version != kLanguageFileVersion) {
        host.ShowInfo(
            "Language file is not compatible with this version of the program.\r\nVersion of language file is : " +
            version + "\r\n" + "Program version is : " + kLanguageFileVersion);
        CloseLanguageFile();
        return;
    }
    LanguageLoaded = true;
}

std::string Language::LocaleName() const
{
    if (!LanguageLoaded || !LanguageFile) return {};
    return std::string(Trim(LanguageFile->Value("Info", "Locale").value_or("")));
}

void Language::CloseLanguageFile()
{
    LanguageFile.reset();
    LanguageLoaded = false;
}

const IniDocument& Language::OpenReader()
{
    if (!LanguageFile) {
        m_config.Host().ShowError("Error : Language file must be open before reading !");
        EndProgram(m_config.Host(), 0);
    }
    return *LanguageFile;
}

std::string Language::LangText(std::string_view section, std::string_view key)
{
    while (true) {
        const std::string text = OpenReader().Value(section, key).value_or(kMissing);
        // Each "@" becomes CR LF, so "a@b" yields two lines.
        if (text != kMissing) return ReplaceAll(text, "@", "\r\n");

        std::string fileName;
        {
            ConfigCheckOff checkOff(m_config);
            fileName = m_config.Get<std::string>(Setting::LanguageFile);
        }
        const ConfigErrorAnswer answer =
            m_config.Host().ShowConfigError(ConfigErrorReport{fileName, std::string(section), std::string(key)});
        if (answer != ConfigErrorAnswer::Retry) EndProgram(m_config.Host(), 0);
        // The user may have mended the file meanwhile.
        CloseLanguageFile();
        OpenLanguageFile();
    }
}

void Language::LangList(std::string_view section, std::string_view prefix, std::vector<std::string>& list)
{
    list.clear();
    const IniDocument& reader = OpenReader();
    // Counting stops at the first gap: with "Icon#0", "Icon#1" and "Icon#3" the list holds two
    // entries.
    for (std::size_t index = 0;; ++index) {
        std::string value = reader.Value(section, std::string(prefix) + std::to_string(index)).value_or(kMissing);
        if (value == kMissing) break;
        list.push_back(std::move(value));
    }
}
