/*
 * Searches for a substring with ASCII letters folded to upper case; every other byte, non-ASCII
 * letters included, must match exactly.
 */
#include "files/ContainsText.h"

#include <algorithm>

namespace {

char Folded(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

bool ContainsText(std::string_view part, std::string_view text)
{
    if (part.empty()) return false;
    const auto found = std::search(text.begin(), text.end(), part.begin(), part.end(),
                                   [](char a, char b) { return Folded(a) == Folded(b); });
    return found != text.end();
}
