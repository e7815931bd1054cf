/*
 * Tests the path helpers, which split and join on "/" only, and the text form of booleans.
 */
#include "files/BoolText.h"
#include "files/PathHelpers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct DelimiterCase {
    std::string Path;
    std::string Included;
    std::string Excluded;
};

TEST(PathHelpers, TrailingDelimiterOnLinuxPaths)
{
    // The include and exclude helpers add or drop at most one "/"; "" and "/" stay as they are.
    const DelimiterCase cases[] = {
        {"", "", ""},
        {"/", "/", "/"},
        {"/ab", "/ab/", "/ab"},
        {"/ab/", "/ab/", "/ab"},
        {"/home/Data", "/home/Data/", "/home/Data"},
        {"ab", "ab/", "ab"},
        {"abc/", "abc/", "abc"},
        {"/a//", "/a//", "/a/"},               // one delimiter at a time
        {"C:\\Data", "C:\\Data/", "C:\\Data"}, // "\" is a name character here
    };
    for (const DelimiterCase& c : cases) {
        EXPECT_EQ(IncludeTrailingDelimiter(c.Path), c.Included) << c.Path;
        EXPECT_EQ(ExcludeTrailingDelimiter(c.Path), c.Excluded) << c.Path;
    }
    EXPECT_EQ(PathDelimiter(), "/");
    // Joining a folder and a name never glues them together.
    EXPECT_EQ(IncludeTrailingDelimiter("/ab") + "x", "/ab/x");
}

struct PartCase {
    std::string Path;
    std::string Folder;
    std::string Name;
    std::string Extension;
    std::string Stem;
};

TEST(PathHelpers, PartsSplitOnSlashOnly)
{
    const PartCase cases[] = {
        {"/video/Sample.old", "/video/", "Sample.old", ".old", "Sample"},
        {"file:///home/x/a.SFV", "/home/x/", "a.SFV", ".sfv", "a"},
        {"FILE:///home/x/a.SFV", "/home/x/", "a.SFV", ".sfv", "a"},
        {"a.sfv", "", "", ".sfv", "a"},
        {"/", "/", "", "", ""},
        {"/dir.d/README", "/dir.d/", "README", "", "README"},
        {"/x/archive.tar.gz", "/x/", "archive.tar.gz", ".gz", "archive.tar"},
        {"/x/C:\\dir\\new.md5", "/x/", "C:\\dir\\new.md5", ".md5", "C:\\dir\\new"},
        {"/x/.hidden", "/x/", ".hidden", ".hidden", ""},
    };
    for (const PartCase& c : cases) {
        EXPECT_EQ(FolderOf(c.Path), c.Folder) << c.Path;
        EXPECT_EQ(FileNameOf(c.Path), c.Name) << c.Path;
        EXPECT_EQ(ExtensionOf(c.Path), c.Extension) << c.Path;
        EXPECT_EQ(NameWithoutExtension(c.Path), c.Stem) << c.Path;
    }
}

TEST(BoolText, RoundTrip)
{
    EXPECT_EQ(BoolToText(true), "True");
    EXPECT_EQ(BoolToText(false), "False");
    // Only "true" in any mix of case is true; "1", "yes", padded text and everything else give
    // false.
    for (const char* text : {"true", "TRUE", "True", "tRuE"}) EXPECT_TRUE(TextToBool(text)) << text;
    for (const char* text : {"1", "yes", "", " true", "truex", "False"}) EXPECT_FALSE(TextToBool(text)) << text;
}

} // namespace
