#pragma once

#include "settings/IniDocument.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ConfigStore;

inline constexpr const char* kLanguageFileVersion = "2.2";
inline constexpr const char* kGermanLanguageFileName = "quorvane-german.nls";

// What a language file says of itself (section "Info"), for choosing one.
struct LanguageFileFacts {
    bool Readable = false;
    std::optional<std::string> Version;
    std::optional<std::string> Name; // Info "Language"
};
LanguageFileFacts ReadLanguageFileFacts(const std::string& path);

// The language file in use: opened once at start-up, read on demand, all or nothing.
// While a file is loaded every text asked for must be in it; a missing key shows the
// configuration error window, whose "Retry" rereads the file.
class Language {
public:
    explicit Language(ConfigStore& config);

    bool LanguageLoaded = false;

    // Opens the file the configuration chooses, checks its version and sets LanguageLoaded.
    void OpenLanguageFile();
    void CloseLanguageFile();

    // The text of the key, "@" replaced by CR LF. Ends the program when no file is open,
    // or when the key is missing and the user does not retry.
    std::string LangText(std::string_view section, std::string_view key);
    // prefix+"0", prefix+"1", ... up to the first missing key; no "@" replacement.
    void LangList(std::string_view section, std::string_view prefix, std::vector<std::string>& list);

    const std::string& FilePath() const { return m_path; }
    // The locale the loaded file's texts are written for (Info "Locale", as "de_DE"), which
    // chooses the GUI library's own translation and number forms; empty when the file names
    // none or no file is loaded.
    std::string LocaleName() const;

private:
    const IniDocument& OpenReader();

    ConfigStore& m_config;
    std::unique_ptr<IniDocument> LanguageFile;
    std::string m_path;
};
