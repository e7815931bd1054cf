#pragma once

#include <string>
#include <vector>

// A text the program can ask the language file for.
struct LanguageKey {
    std::string Section;
    std::string Key;
};

// Every key read through a table (message texts and the like). Texts asked for one by one
// by a literal section and key in the sources are found by the shipped-file test itself.
std::vector<LanguageKey> TableLanguageKeys();
