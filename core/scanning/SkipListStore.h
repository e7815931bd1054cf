#pragma once

#include <string>
#include <vector>

class ConfigStore;

// Which of the two skip lists.
enum class SkipListKind { Directories, Files };

// The stored entries in stored order, up to the first absent key or "-1" entry.
void LoadDirectorySkipList(ConfigStore& config, std::vector<std::string>& list);
void LoadFileSkipList(ConfigStore& config, std::vector<std::string>& list);
void LoadSkipList(ConfigStore& config, SkipListKind kind, std::vector<std::string>& list);

// Replaces the stored list and then its Enabled switch: writing the list rewrites the whole
// section, so the switch must come after it or it would be lost.
void SaveSkipList(ConfigStore& config, SkipListKind kind, const std::vector<std::string>& list, bool enabled);

// Whether the list is in force.
bool SkipListEnabled(ConfigStore& config, SkipListKind kind);
