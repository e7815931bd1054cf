#pragma once

#include "settings/IniFile.h"
#include "settings/SettingsTable.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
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

    // By section and key name, for the settings table's own use; the rest of the program reads
    // and writes through the typed accessors further down.
    std::string ReadConfigString(std::string_view section, std::string_view key);
    long long ReadConfigInteger(std::string_view section, std::string_view key);
    bool ReadConfigBool(std::string_view section, std::string_view key);
    void ReadConfigList(std::string_view section, std::string_view prefix, std::vector<std::string>& list);

    void WriteConfigString(std::string_view section, std::string_view key, std::string_view text);
    void WriteConfigBool(std::string_view section, std::string_view key, bool value);
    void WriteConfigList(std::string_view section, std::string_view prefix, const std::vector<std::string>& list);

    // The settings of the table, typed: config.Get<BadFileAction>(Setting::BadFileAction).
    // `number` picks one of a numbered setting. Get reads by the rules above: a missing key
    // ends the program while checking, and gives -1, "-1" or false with checking off.
    template <typename T> T Get(SettingKey<T> key, int number = 0);
    // The stored value; nothing when the key is missing or its text is no value of the type.
    // Never shows the configuration error window.
    template <typename T> std::optional<T> Find(SettingKey<T> key, int number = 0);
    template <typename T> void Set(SettingKey<T> key, const std::type_identity_t<T>& value, int number = 0);
    // A switch kept in a list's section, read and written under the list's spelling of the
    // section. Writing a list rewrites its whole section, so the switch is written after it.
    bool GetListSwitch(SettingKey<TextList> list, SettingKey<bool> listSwitch);
    void SetListAndSwitch(SettingKey<TextList> list, const TextList& entries, SettingKey<bool> listSwitch, bool on);

    // Whole-file access for the start-up load, which adds many keys in one pass.
    // LoadDocument gives an empty document when the file does not exist yet. SaveDocument
    // shows the error and gives false when the file could not be written.
    IniDocument LoadDocument();
    bool SaveDocument(const IniDocument& document);

    UiHost& Host() { return m_host; }

private:
    // The stored text of a setting, or nothing when missing; the checking rule is not applied.
    std::optional<std::string> FindText(const SettingRow& row, int number);

    enum class ReportedName { FullPath, FileNameOnly };
    // The stored text cut to 255 characters, or "-1" when missing.
    std::string ReadStored(std::string_view section, std::string_view key);
    // The same after the checking rule.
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

template <typename T> T ConfigStore::Get(SettingKey<T> key, int number)
{
    const std::string section = SettingSection(key.Row(), number);
    const std::string name = SettingKeyName(key.Row(), number);
    if constexpr (std::is_same_v<T, bool>) {
        return ReadConfigBool(section, name);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return ReadConfigString(section, name);
    } else if constexpr (std::is_same_v<T, TextList>) {
        TextList list;
        ReadConfigList(section, name, list);
        return list;
    } else {
        return static_cast<T>(ReadConfigInteger(section, name));
    }
}

template <typename T> std::optional<T> ConfigStore::Find(SettingKey<T> key, int number)
{
    static_assert(!std::is_same_v<T, TextList>, "a list is never missing: read it with Get");
    std::optional<std::string> text = FindText(key.Row(), number);
    if (!text) return std::nullopt;
    if constexpr (std::is_same_v<T, bool>) {
        return *text == "1";
    } else if constexpr (std::is_same_v<T, std::string>) {
        return text;
    } else {
        long long value = 0;
        if (!ParseDecimal(*text, value)) return std::nullopt;
        return static_cast<T>(value);
    }
}

template <typename T> void ConfigStore::Set(SettingKey<T> key, const std::type_identity_t<T>& value, int number)
{
    const std::string section = SettingSection(key.Row(), number);
    const std::string name = SettingKeyName(key.Row(), number);
    if constexpr (std::is_same_v<T, bool>) WriteConfigBool(section, name, value);
    else if constexpr (std::is_same_v<T, std::string>) WriteConfigString(section, name, value);
    else if constexpr (std::is_same_v<T, TextList>) WriteConfigList(section, name, value);
    else WriteConfigString(section, name, std::to_string(static_cast<long long>(value)));
}
