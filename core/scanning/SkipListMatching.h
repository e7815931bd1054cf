#pragma once

#include <string>
#include <string_view>
#include <vector>

// The two matching rules of the skip lists. They see only a node's text: a child's own name,
// or a root's full path. Comparisons are exact and case-sensitive except where noted. An
// empty entry matches nothing (it would otherwise match every name).

// A file entry matches a name equal to it; an entry beginning with "*" matches names whose
// lower-case extension equals the rest of the entry ("*.nfo" matches Info.NFO, "*.NFO"
// nothing, "*" alone names without extension); any other entry with a "*" matches names
// beginning with the entry less its first "*" ("sample*" matches sample.avi).
bool MatchesFileSkipList(std::string_view name, const std::vector<std::string>& list);

// A directory entry matches a name ending with it ("Sample" matches MySample, not Samples);
// an entry with a "*" also matches names holding the text before its first "*" anywhere
// ("CD*" matches ACDC; "*tmp" matches every name).
bool MatchesDirectorySkipList(std::string_view name, const std::vector<std::string>& list);
