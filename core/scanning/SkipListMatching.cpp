/*
 * Tests names against skip lists, where an entry is either an exact name or holds one star. Files
 * are matched by exact name, by extension ("*.ext") or by prefix. Directories are matched by
 * suffix, or by the text before the star appearing anywhere in the name.
 */
#include "scanning/SkipListMatching.h"

#include "files/PathHelpers.h"

bool MatchesFileSkipList(std::string_view name, const std::vector<std::string>& list)
{
    for (const std::string& entry : list) {
        if (entry.empty()) continue;
        if (name == entry) return true;
        const std::size_t star = entry.find('*');
        if (star == std::string::npos) continue;
        if (star == 0) {
            // For example, "*.tmp" compares ".tmp" with the name's extension, so "a.tmp" matches.
            if (ExtensionOf(name) == std::string_view(entry).substr(1)) return true;
        } else {
            // Only the first star is removed. "log*" needs the prefix "log", while "log*old" needs
            // "logold".
            const std::string prefix = entry.substr(0, star) + entry.substr(star + 1);
            if (name.starts_with(prefix)) return true;
        }
    }
    return false;
}

bool MatchesDirectorySkipList(std::string_view name, const std::vector<std::string>& list)
{
    for (const std::string& entry : list) {
        if (entry.empty()) continue;
        // For example, "cache" matches "/x/cache". With a star, only the text before it must occur
        // somewhere, so "tmp*" matches "/a/tmp2/b", and an entry starting with "*" matches every
        // name.
        if (name.ends_with(entry)) return true;
        const std::size_t star = entry.find('*');
        if (star != std::string::npos && name.find(std::string_view(entry).substr(0, star)) != std::string_view::npos)
            return true;
    }
    return false;
}
