#pragma once

#include "settings/IniFile.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class UiHost;

// The accessors of the configuration file. Each call finds the file afresh, reads or writes
// one value or one list, and a write is on disk when the call returns. A read sees this
// program's writes at once and another program's edits within a tenth of a second.
// "-1" marks a missing key; while ConfigErrorCheck is on, a missing key shows the
// configuration error window and ends the program.
class ConfigStore {
  public:
    explicit ConfigStore(UiHost& host);

    bool ConfigErrorCheck = true;

    std::string ReadConfigString(std::string_view section, std::string_view key);
    long long ReadConfigInteger(std::string_view section, std::string_view key);
    bool ReadConfigBool(std::string_view section, std::string_view key);
    void ReadConfigList(std::string_view section, std::string_view prefix, std::vector<std::string>& list);

    void WriteConfigString(std::string_view section, std::string_view key, std::string_view text);
    void WriteConfigBool(std::string_view section, std::string_view key, bool value);
    void WriteConfigList(std::string_view section, std::string_view prefix, const std::vector<std::string>& list);

    // Whole-file access for the start-up load, which adds many keys in one pass.
    // LoadDocument gives an empty document when the file does not exist yet. SaveDocument
    // shows the error and gives false when the file could not be written.
    IniDocument LoadDocument();
    bool SaveDocument(const IniDocument& document);

    UiHost& Host() { return m_host; }

  private:
    enum class ReportedName { FullPath, FileNameOnly };
    // The stored text cut to 255 characters, or "-1" when missing (after the checking rule).
    std::string ReadChecked(std::string_view section, std::string_view key, ReportedName reported);
    const IniDocument& OpenExisting();

    UiHost& m_host;
    // The file's path follows the environment; it is worked out again only when that changes.
    const std::string& CurrentFilePath();

    // Values read lately from the current document, so that a value read over and over costs
    // no parse of its names.
    struct RecentValue {
        std::uint64_t Generation = 0;
        std::string Section;
        std::string Key;
        std::string Value;
    };
    static constexpr std::size_t kRecentValues = 8;
    std::array<RecentValue, kRecentValues> m_recent{};
    std::size_t m_nextRecent = 0;

    IniFile m_file;
    std::string m_pathXdgConfigHome;
    std::string m_pathHome;
    std::string m_filePath;
};

// Switches ConfigErrorCheck off for reads whose keys may legitimately be absent, and back on.
class ConfigCheckOff {
  public:
    explicit ConfigCheckOff(ConfigStore& store) : m_store(store) { m_store.ConfigErrorCheck = false; }
    ~ConfigCheckOff() { m_store.ConfigErrorCheck = true; }
    ConfigCheckOff(const ConfigCheckOff&) = delete;
    ConfigCheckOff& operator=(const ConfigCheckOff&) = delete;

  private:
    ConfigStore& m_store;
};

// Signed decimal text as the configuration stores integers; false for anything else.
bool ParseDecimal(std::string_view text, long long& value);
