#pragma once

#include <string>
#include <string_view>

// "True" or "False".
std::string BoolToText(bool value);
// True exactly when the text in upper case is "TRUE".
bool TextToBool(std::string_view text);
