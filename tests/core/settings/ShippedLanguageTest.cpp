/*
 * Checks the shipped German language file against the program's code. Every key from the key
 * tables, plus each LangText call written with two string literals in the core and app sources,
 * must have a value in the file. The file's Info section must name its version and language, and
 * the build must copy the file byte for byte into the binary folder.
 */
#include "base/Text.h"
#include "settings/IniDocument.h"
#include "program/LanguageKeys.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

namespace {

// Every key the program can ask for: the key tables, and each LangText("Section", "Key")
// written out in the sources of the core and the desktop program.
std::vector<LanguageKey> AllKeysTheCodeAsksFor()
{
    std::vector<LanguageKey> keys = TableLanguageKeys();
    // Only calls whose two arguments are plain string literals match. A call built from variables
    // or macros is not collected.
    const std::regex call(R"re(LangText\(\s*"([^"]+)"\s*,\s*"([^"]+)"\s*\))re");
    for (const char* folder : {"core", "app"}) {
        const std::filesystem::path root = std::filesystem::path(QUORVANE_SOURCE_DIR) / folder;
        // A source folder that does not exist is skipped, not treated as an error.
        if (!std::filesystem::exists(root)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            // Only .cpp and .h files are scanned.
            if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
            const std::string source = ReadFileText(entry.path().string());
            for (std::sregex_iterator it(source.begin(), source.end(), call), end; it != end; ++it)
                keys.push_back({(*it)[1].str(), (*it)[2].str()});
        }
    }
    return keys;
}

} // namespace

TEST(ShippedLanguageFile, GermanFileHasEveryKeyTheProgramReads)
{
    const std::string path = std::string(QUORVANE_SOURCE_DIR) + "/lang/quorvane-german.nls";
    const IniDocument german = IniDocument::Parse(ReadFileText(path));
    EXPECT_EQ(german.Value("Info", "Version"), "2.2");
    EXPECT_EQ(german.Value("Info", "Language"), "Deutsch");

    const std::vector<LanguageKey> keys = AllKeysTheCodeAsksFor();
    // The lower bound keeps the loop from passing with nothing to check if the tables or the scan
    // came back empty.
    EXPECT_GT(keys.size(), 60u);
    for (const LanguageKey& key : keys)
        EXPECT_TRUE(german.Value(key.Section, key.Key).has_value()) << "missing [" << key.Section << "] " << key.Key;
}

TEST(ShippedLanguageFile, IsCopiedBesideThePrograms)
{
    // Compares the copy beside the built programs with the source file, byte for byte.
    EXPECT_EQ(ReadFileText(std::string(QUORVANE_BIN_DIR) + "/quorvane-german.nls"),
              ReadFileText(std::string(QUORVANE_SOURCE_DIR) + "/lang/quorvane-german.nls"));
}
