/*
 * Tests icon theme lookup: finding the icons base folder among the XDG data folders, listing
 * installed themes, and searching a theme, the themes it inherits and a fallback theme for a
 * 16-pixel icon of a given context. The fixture builds a temporary share/icons tree and points
 * XDG_DATA_DIRS at a missing folder followed by that share folder. Results are read from returned
 * paths, DebugLog lines and the host's errors. DataDirsScope restores the variable afterwards.
 */
#include "settings/IconThemes.h"
#include "settings/MessageTexts.h"
#include "support/TempDir.h"
#include "support/TestHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace {

// Points XDG_DATA_DIRS at the test's own folders for one test.
class DataDirsScope {
public:
    // A null value unsets the variable; m_had records whether it was set at all, so the destructor
    // unsets it rather than setting it to an empty string.
    explicit DataDirsScope(const std::string* value)
    {
        if (const char* old = std::getenv("XDG_DATA_DIRS")) m_old = old, m_had = true;
        if (value) ::setenv("XDG_DATA_DIRS", value->c_str(), 1);
        else ::unsetenv("XDG_DATA_DIRS");
    }
    ~DataDirsScope()
    {
        if (m_had) ::setenv("XDG_DATA_DIRS", m_old.c_str(), 1);
        else ::unsetenv("XDG_DATA_DIRS");
    }

private:
    std::string m_old;
    bool m_had = false;
};

class IconThemesTest : public ::testing::Test {
protected:
    IconThemesTest()
    {
        messages.SetDefaultTexts();
        // The .keep file creates share/icons even for tests that add no theme, so the base folder
        // always exists; base ends in a slash.
        dir.Write("share/icons/.keep", "");
        base = dir / "share/icons/";
    }

    // A theme folder with its index.theme (the lines below [Icon Theme]) and empty icon files.
    void Theme(const std::string& name, const std::string& lines, const std::vector<std::string>& icons = {})
    {
        dir.Write("share/icons/" + name + "/index.theme", "[Icon Theme]\n" + lines);
        for (const std::string& icon : icons) dir.Write("share/icons/" + name + "/" + icon, "png");
    }

    std::string Find(const std::string& icon, const std::string& context, const std::string& theme)
    {
        // IconBaseDir is set before each lookup because result paths are built on it, for example
        // base + "T/16x16/apps/small.png".
        themes.IconBaseDir = base;
        return themes.FindThemeIcon(icon, context, theme);
    }

    bool Logged(const std::string& line) const
    {
        return std::find(themes.DebugLog.begin(), themes.DebugLog.end(), line) != themes.DebugLog.end();
    }

    TempDir dir;
    std::string base;
    TestHost host;
    MessageTexts messages;
    IconThemes themes{host, messages};
    // dataDirs is declared after dir and before scope, because scope points at it; the first
    // folder does not exist, so the search must go on to share.
    std::string dataDirs = dir / "nothing-here" + ":" + dir / "share";
    DataDirsScope scope{&dataDirs};
};

TEST_F(IconThemesTest, BaseFolderIsTheFirstIconsFolderOfTheDataFolders)
{
    EXPECT_EQ(themes.IconBaseFolder(), base);
    EXPECT_TRUE(host.Errors.empty());
    EXPECT_TRUE(Logged("<Debug> Searching \\icon directory in : " + dir / "nothing-here/icons"));
    EXPECT_TRUE(Logged("<Debug> Found Icon Directory : " + base));

    // Neither folder exists; IconBaseFolder gives "-1" and one error that names the last folder
    // tried, where the trailing slash of "b/" is not doubled.
    const std::string none = dir / "a" + ":" + dir / "b/";
    DataDirsScope noIcons(&none);
    EXPECT_EQ(themes.IconBaseFolder(), "-1");
    ASSERT_EQ(host.Errors.size(), 1u);
    EXPECT_EQ(host.Errors[0], "No XDG Icon Directory found\r\n" + dir / "b/icons");
}

TEST_F(IconThemesTest, UnsetDataFoldersAreLoggedAndTheDefaultsTried)
{
    DataDirsScope unset(nullptr);
    themes.IconBaseFolder();
    EXPECT_TRUE(Logged("<Debug> Warning : Env. Variable \"XDG_DATA_DIRS\" is missing !"));
    // With the variable unset, the search starts with /usr/local/share/icons.
    EXPECT_TRUE(Logged("<Debug> Searching \\icon directory in : /usr/local/share/icons"));
}

TEST_F(IconThemesTest, InstalledThemesNeedNameAndExampleInAPlainFolder)
{
    // Only Good qualifies: NoExample has no Example, .Hidden starts with a dot, NoIndex has no
    // index.theme and file-not-folder is a file.
    Theme("Good", "Name=Good\nExample=folder\nDirectories=16x16/places\n");
    Theme("NoExample", "Name=NoExample\nDirectories=16x16/places\n");
    Theme(".Hidden", "Name=Hidden\nExample=folder\n");
    dir.Write("share/icons/NoIndex/16x16/places/folder.png", "png");
    dir.Write("share/icons/file-not-folder", "x");
    themes.FindInstalledIconThemes();
    EXPECT_EQ(themes.IconBaseDir, base);
    EXPECT_EQ(themes.IconThemeList, std::vector<std::string>{"Good"});
}

TEST_F(IconThemesTest, OnlySixteenPixelDirectoriesAreSearched)
{
    // A trailing comma adds no directory; blanks separate names too.
    Theme("T", "Directories=32x32/apps, 16x16/apps,\n", {"32x32/apps/big.png", "16x16/apps/small.png"});
    EXPECT_EQ(Find("small.png", "apps", "T"), base + "T/16x16/apps/small.png");
    EXPECT_TRUE(Logged("<Search> : Success : (" + base + "T/16x16/apps/small.png)"));
    themes.DebugLog.clear();
    // big.png lies only under 32x32, so it is not found, and no empty directory entry is tried
    // ("T//big.png").
    EXPECT_EQ(Find("big.png", "apps", "T"), "");
    EXPECT_TRUE(Logged("<Search> : Icon not found : (" + base + "T/16x16/apps/big.png)"));
    EXPECT_FALSE(Logged("<Search> : Icon not found : (" + base + "T/32x32/apps/big.png)"));
    EXPECT_FALSE(Logged("<Search> : Icon not found : (" + base + "T//big.png)"));
}

TEST_F(IconThemesTest, InheritedThemesAreSearchedBreadthFirstOnce)
{
    // A inherits B and C; B inherits C again and D; "Gnome" names the folder "gnome".
    Theme("A", "Directories=16x16/x\nInherits=B,C\n");
    Theme("B", "Directories=16x16/x\nInherits=C,D\n");
    Theme("C", "Directories=16x16/x\nInherits=Gnome\n", {"16x16/x/in-c.png"});
    Theme("D", "Directories=16x16/x\nInherits=hicolor\n", {"16x16/x/in-d.png", "16x16/x/in-c.png"});
    Theme("gnome", "Directories=16x16/x\nInherits=A\n", {"16x16/x/in-gnome.png"});
    // A is searched, queuing B and C; B adds D but not C again; C holds the icon, so the list is
    // B, C, D and D's copy is never reached.
    EXPECT_EQ(Find("in-c.png", "x", "A"), base + "C/16x16/x/in-c.png");
    EXPECT_EQ(themes.InheritedThemes, (std::vector<std::string>{"B", "C", "D"}));

    std::vector<std::vector<std::string>> steps;
    // The callback records each change of the inherited list; this lookup sees four.
    themes.InheritedThemesChanged = [&](const std::vector<std::string>& list) { steps.push_back(list); };
    EXPECT_EQ(Find("in-gnome.png", "x", "A"), base + "gnome/16x16/x/in-gnome.png");
    EXPECT_EQ(steps.size(), 4u);
    // A cycle back to the first theme ends once every theme has been searched.
    EXPECT_EQ(Find("nowhere.png", "x", "A"), "");
    // A cycle adds A once after gnome and puts no theme in the list twice.
    EXPECT_EQ(themes.InheritedThemes, (std::vector<std::string>{"B", "C", "D", "gnome", "A"}));
    EXPECT_TRUE(host.Errors.empty());
}

TEST_F(IconThemesTest, FallbackThemeIsSearchedLastByContext)
{
    Theme("T", "Directories=16x16/actions\nInherits=hicolor\n");
    dir.Write("share/icons/hicolor/16x16/actions/go.png", "png");
    // hicolor is searched last, in its 16x16 folder named by the context.
    EXPECT_EQ(Find("go.png", "actions", "T"), base + "hicolor/16x16/actions/go.png");
    EXPECT_TRUE(Logged("<Debug> : Fallback Theme : Successfully found icon " + base + "hicolor/16x16/actions/go.png"));
    // The context must match the folder name exactly, so "action" does not find "actions".
    EXPECT_EQ(Find("go.png", "action", "T"), "");
    EXPECT_TRUE(Logged("<Debug> : Fallback Theme : Icon not found in this directory"));
    // A missing theme folder is only logged.
    EXPECT_EQ(Find("go.png", "actions", "Gone"), base + "hicolor/16x16/actions/go.png");
    EXPECT_TRUE(Logged("Theme Directory " + base + "Gone does not exists !"));
    EXPECT_TRUE(host.Errors.empty());
}

TEST_F(IconThemesTest, BrokenDirectoriesEntryShowsAnErrorPerLookup)
{
    struct Case {
        std::string Lines;
        std::string Error;
    };
    const std::vector<Case> cases{
        {"Name=X\n", "No section \"Directories\" in Theme Ini File"},
        {"Directories=\n",
         "Wrong or incomplete theme.index file\r\nThis theme.index file has a empty \"Directories\" entry"},
    };
    for (const Case& c : cases) {
        host.Errors.clear();
        Theme("Broken", c.Lines);
        // A broken Directories entry gives "-1" and an error on every lookup, not just the first.
        EXPECT_EQ(Find("folder.png", "places", "Broken"), "-1");
        EXPECT_EQ(Find("other.png", "places", "Broken"), "-1");
        EXPECT_EQ(host.Errors, (std::vector<std::string>{c.Error, c.Error}));
    }
}

TEST_F(IconThemesTest, StoredThemeThatDisappearedIsReported)
{
    Theme("Here", "Name=Here\nExample=x\nDirectories=16x16/x\n");
    // CheckIconTheme also fills IconBaseDir; a theme that vanished gives false and one error.
    EXPECT_TRUE(themes.CheckIconTheme("Here"));
    EXPECT_EQ(themes.IconBaseDir, base);
    EXPECT_FALSE(themes.CheckIconTheme("Gone"));
    ASSERT_EQ(host.Errors.size(), 1u);
    EXPECT_EQ(host.Errors[0], "Could not find requested icon theme anymore  (Gone)\r\n"
                              "Icon Theme will now be reseted to the default (Oxygen) theme");
}

} // namespace
