/*
 * Checks which icon theme is built at start from the stored tree-view style index and the stored
 * theme name. XDG_DATA_DIRS points at a temporary share folder that holds one installed theme,
 * Here. Each case writes a fresh configuration and builds a new host, store, texts and theme list,
 * then checks the built theme, the installed list, the index written back and the number of
 * errors.
 */
#include "settings/ConfigStore.h"
#include "settings/IconThemeAtStart.h"
#include "settings/IconThemes.h"
#include "settings/MessageTexts.h"
#include "support/ConfigEnvironment.h"
#include "support/TestHost.h"

#include <gtest/gtest.h>

namespace {

TEST(IconThemeAtStartTest, StoredThemeIsUsedOrResetWhenGone)
{
    ConfigEnvironment env;
    env.Dir().Write("share/icons/Here/index.theme", "[Icon Theme]\nName=Here\nExample=x\nDirectories=16x16/x\n");
    const std::string dataDirs = env.Dir() / "share";
    const std::string oldDataDirs = std::getenv("XDG_DATA_DIRS") ? std::getenv("XDG_DATA_DIRS") : "";
    ::setenv("XDG_DATA_DIRS", dataDirs.c_str(), 1);

    struct Case {
        std::string Index, Theme, Built, IndexAfter;
        std::size_t Errors;
    };
    // Only index 7 with a vanished theme resets the index to 0, builds no theme and reports one
    // error; other indexes build System without an error.
    const std::vector<Case> cases{
        {"7", "Here", "Here", "7", 0},
        {"7", "Gone", "", "0", 1},
        {"4", "Gone", "System", "4", 0},
        // The System set is no desktop theme: it is built as for the built-in sets.
        {"5", "System", "System", "5", 0},
        {"5", "Here", "Here", "5", 0},
        {"-3", "Gone", "System", "-3", 0},
    };
    for (const Case& c : cases) {
        env.WriteConfig("[TreeViewStyle]\nItemIndex=" + c.Index +
                        "\n[Linux-Other-IconTheme]\nIconThemeName=" + c.Theme + "\n");
        TestHost host;
        ConfigStore config(host);
        MessageTexts messages;
        messages.SetDefaultTexts();
        IconThemes themes(host, messages);
        EXPECT_EQ(IconThemeAtStart(config, themes), c.Built) << c.Index << " " << c.Theme;
        EXPECT_EQ(themes.IconThemeList, std::vector<std::string>{"Here"});
        EXPECT_EQ(config.ReadConfigString("TreeViewStyle", "ItemIndex"), c.IndexAfter);
        EXPECT_EQ(host.Errors.size(), c.Errors);
    }
    ::setenv("XDG_DATA_DIRS", oldDataDirs.c_str(), 1);
}

} // namespace
