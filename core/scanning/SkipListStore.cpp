#include "scanning/SkipListStore.h"

#include "settings/ConfigStore.h"

namespace {

constexpr const char* kEntryPrefix = "Entry";
constexpr const char* kEnabledKey = "Enabled";

} // namespace

const char* SkipListSection(SkipListKind kind)
{
    return kind == SkipListKind::Directories ? "SkipListDirs" : "SkipListFiles";
}

void LoadSkipList(ConfigStore& config, SkipListKind kind, std::vector<std::string>& list)
{
    config.ReadConfigList(SkipListSection(kind), kEntryPrefix, list);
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
    config.WriteConfigList(SkipListSection(kind), kEntryPrefix, list);
    config.WriteConfigBool(SkipListSection(kind), kEnabledKey, enabled);
}

bool SkipListEnabled(ConfigStore& config, SkipListKind kind)
{
    return config.ReadConfigBool(SkipListSection(kind), kEnabledKey);
}
