/*
 * Reads and writes the configuration file through an IniFile, finding the file's path again on
 * each call and reporting missing keys, bad integers and failed writes through the UiHost.
 * ReadStored looks values up and keeps up to eight found ones tied to the file's generation;
 * ReadChecked adds the missing-key rule, and the typed readers parse its result. Each write loads
 * the whole document, changes it and saves it at once.
 */
#include "settings/ConfigStore.h"

#include "base/Text.h"
#include "host/UiHost.h"
#include "settings/ConfigPaths.h"

#include <charconv>
#include <cstdlib>

namespace {

constexpr const char* kMissing = "-1";
// How soon an edit of the file by another program is seen; this program's own writes are
// seen at once.
constexpr std::chrono::milliseconds kOutsideEditDelay{100};

} // namespace

bool ParseDecimal(std::string_view text, long long& value)
{
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    // After Trim, one leading plus is dropped because from_chars takes only a minus. "+42" gives
    // 42; "4x" fails because the parse must reach the end, and out-of-range text fails through the
    // error code.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

ConfigStore::ConfigStore(UiHost& host) : m_host(host)
{
    m_file.SetRecheckInterval(kOutsideEditDelay);
}

const IniDocument& ConfigStore::OpenExisting()
{
    m_file.SetPath(CurrentFilePath());
    const IniDocument& document = m_file.Load();
    if (!m_file.Found()) {
        m_host.ShowError("The file " + m_file.Path() + " does not exists !");
        // On a missing file the error is shown and EndProgram is called whatever ConfigErrorCheck
        // says; LoadDocument is the call that accepts an absent file.
        EndProgram(m_host, 0);
    }
    return document;
}

std::string ConfigStore::ReadStored(std::string_view section, std::string_view key)
{
    const IniDocument& document = OpenExisting();
    const std::uint64_t generation = m_file.Generation() + 1; // 0 marks an unused slot
    // A hit needs the current generation, so any reload of the file makes all older slots stale
    // without clearing the array.
    for (const RecentValue& recent : m_recent)
        if (recent.Generation == generation && recent.Section == section && recent.Key == key) return recent.Value;
    std::string value = CutText(document.Value(CutText(section), CutText(key)).value_or(kMissing));
    // Missing values are not kept, so a key added later is found on the next read; slots are
    // reused in turn, and the ninth value replaces the first.
    if (value != kMissing) {
        m_recent[m_nextRecent] = RecentValue{generation, std::string(section), std::string(key), value};
        m_nextRecent = (m_nextRecent + 1) % kRecentValues;
    }
    return value;
}

std::string ConfigStore::ReadChecked(std::string_view section, std::string_view key, ReportedName reported)
{
    std::string value = ReadStored(section, key);
    // With checking off, the "-1" marker goes back to the caller as if it were stored text.
    if (value == kMissing && ConfigErrorCheck) {
        const std::string shown = reported == ReportedName::FullPath ? m_file.Path() : std::string(kConfigFileName);
        m_host.ShowConfigError(ConfigErrorReport{shown, CutText(section), CutText(key)});
        EndProgram(m_host, 0);
    }
    return value;
}

std::string ConfigStore::ReadConfigString(std::string_view section, std::string_view key)
{
    return ReadChecked(section, key, ReportedName::FullPath);
}

long long ConfigStore::ReadConfigInteger(std::string_view section, std::string_view key)
{
    const std::string text = ReadChecked(section, key, ReportedName::FullPath);
    long long value = -1;
    if (!ParseDecimal(text, value)) {
        // A hand-edited value: say so and let the caller go on with the missing-value marker.
        m_host.ShowError("\"" + text + "\" is an invalid integer");
        // This -1 equals what a missing key gives with checking off, since "-1" parses to -1, so
        // callers cannot tell the two apart.
        return -1;
    }
    return value;
}

bool ConfigStore::ReadConfigBool(std::string_view section, std::string_view key)
{
    const std::string text = ReadChecked(section, key, ReportedName::FileNameOnly);
    return text == "1";
}

void ConfigStore::ReadConfigList(std::string_view section, std::string_view prefix, std::vector<std::string>& list)
{
    list.clear();
    const IniDocument& document = OpenExisting();
    const std::string cutSection = CutText(section);
    // Keys run prefix0, prefix1 and so on; the first absent key or stored "-1" ends the list, so
    // entries after a gap are not read.
    for (std::size_t index = 0;; ++index) {
        const std::string key = CutText(std::string(prefix) + std::to_string(index));
        std::string value = CutText(document.Value(cutSection, key).value_or(kMissing));
        if (value == kMissing) break;
        list.push_back(std::move(value));
    }
}

void ConfigStore::WriteConfigString(std::string_view section, std::string_view key, std::string_view text)
{
    IniDocument document = OpenExisting();
    document.SetValue(CutText(section), CutText(key), CutText(text));
    SaveDocument(document);
}

void ConfigStore::WriteConfigBool(std::string_view section, std::string_view key, bool value)
{
    WriteConfigString(section, key, value ? "1" : "0");
}

void ConfigStore::WriteConfigList(std::string_view section, std::string_view prefix,
                                  const std::vector<std::string>& list)
{
    IniDocument document = OpenExisting();
    // Erasing the section drops every key in it, not only the old entries, which is why
    // SetListAndSwitch writes the switch afterwards.
    document.EraseSection(section);
    for (std::size_t index = 0; index < list.size(); ++index)
        document.SetValue(section, std::string(prefix) + std::to_string(index), list[index]);
    SaveDocument(document);
}

std::optional<std::string> ConfigStore::FindText(const SettingRow& row, int number)
{
    std::string text = ReadStored(SettingSection(row, number), SettingKeyName(row, number));
    if (text == kMissing) return std::nullopt;
    return text;
}

bool ConfigStore::GetListSwitch(SettingKey<TextList> list, SettingKey<bool> listSwitch)
{
    // The section comes from the list's row and the key name from the switch's row, so the switch
    // is read inside the list's section.
    return ReadConfigBool(SettingSection(list.Row()), SettingKeyName(listSwitch.Row()));
}

void ConfigStore::SetListAndSwitch(SettingKey<TextList> list, const TextList& entries, SettingKey<bool> listSwitch,
                                   bool on)
{
    const std::string section = SettingSection(list.Row());
    WriteConfigList(section, SettingKeyName(list.Row()), entries);
    WriteConfigBool(section, SettingKeyName(listSwitch.Row()), on);
}

const std::string& ConfigStore::CurrentFilePath()
{
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    const std::string_view xdgNow = xdg ? xdg : "";
    const std::string_view homeNow = home ? home : "";
    // The path is rebuilt on the first call and whenever XDG_CONFIG_HOME or HOME differ from the
    // values it was built from; an unset variable counts as empty.
    if (m_filePath.empty() || xdgNow != m_pathXdgConfigHome || homeNow != m_pathHome) {
        m_pathXdgConfigHome = xdgNow;
        m_pathHome = homeNow;
        m_filePath = ConfigFilePath();
    }
    return m_filePath;
}

IniDocument ConfigStore::LoadDocument()
{
    m_file.SetPath(CurrentFilePath());
    return m_file.Load();
}

bool ConfigStore::SaveDocument(const IniDocument& document)
{
    m_file.SetPath(CurrentFilePath());
    std::string error;
    // On failure the error text from IniFile is shown with the path and false is returned; nothing
    // is retried.
    if (m_file.Save(document, error)) return true;
    m_host.ShowError("Could not write the configuration file " + m_file.Path() + "\r\n" + error);
    return false;
}
