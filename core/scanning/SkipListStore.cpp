/*
 * Maps each skip-list kind to its pair of settings, the entry list and its Enabled switch, and
 * passes loading, saving and the switch test to ConfigStore with those keys. Both helpers in the
 * unnamed namespace choose by kind, so the directory and file lists and their switches never mix.
 */
#include "scanning/SkipListStore.h"

#include "settings/ConfigStore.h"

namespace {

SettingKey<TextList> ListOf(SkipListKind kind)
{
    return kind == SkipListKind::Directories ? SettingKey<TextList>(Setting::SkipDirectories)
                                             : SettingKey<TextList>(Setting::SkipFiles);
}

SettingKey<bool> SwitchOf(SkipListKind kind)
{
    return kind == SkipListKind::Directories ? SettingKey<bool>(Setting::SkipDirectoriesEnabled)
                                             : SettingKey<bool>(Setting::SkipFilesEnabled);
}

} // namespace

void LoadSkipList(ConfigStore& config, SkipListKind kind, std::vector<std::string>& list)
{
    // Get on a TextList reads numbered keys until the first absent one, replacing whatever the
    // vector held before.
    list = config.Get<TextList>(ListOf(kind));
}

void LoadDirectorySkipList(ConfigStore& config, std::vector<std::string>& list)
{
    LoadSkipList(config, SkipListKind::Directories, list);
}

void LoadFileSkipList(ConfigStore& config, std::vector<std::string>& list)
{
    LoadSkipList(config, SkipListKind::Files, list);
}

void SaveSkipList(ConfigStore& config, SkipListKind kind, const std::vector<std::string>& list, bool enabled)
{
    config.SetListAndSwitch(ListOf(kind), list, SwitchOf(kind), enabled);
}

bool SkipListEnabled(ConfigStore& config, SkipListKind kind)
{
    return config.GetListSwitch(ListOf(kind), SwitchOf(kind));
}
