#pragma once

#include <string_view>

// True when text contains part, ASCII letters compared without regard to case and every
// other byte exactly. An empty part is contained nowhere.
bool ContainsText(std::string_view part, std::string_view text);
