/*
 * Tests the typed settings table of the configuration store: what a first start writes, and how
 * Get, Find, Set and the list helpers read and write each kind of value. Each test gets a fresh
 * configuration environment, a host that records what it is told, and a store bound to that host.
 * Tests write the configuration file as text, call the store, and then check the returned value,
 * the file's bytes, or the host's ConfigErrors and Errors lists.
 */
#include "settings/ConfigStore.h"
#include "settings/Language.h"
#include "settings/StartupLoad.h"
#include "support/ConfigEnvironment.h"
#include "support/TestHost.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class SettingsTableTest : public ::testing::Test {
protected:
    // Members are built in declaration order: the environment comes first, and config takes host,
    // so host must be declared before it.
    ConfigEnvironment env;
    TestHost host;
    ConfigStore config{host};
};

// Replaces only the first occurrence, so each placeholder must appear once. Replaced("a@X@b@X@",
// "@X@", "1") gives "a1b@X@". A placeholder that is absent leaves the text unchanged, and the
// comparison then fails.
std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

} // namespace

// The file a first start writes, byte for byte; only the player found on this system and the
// configuration folder vary.
TEST_F(SettingsTableTest, FirstStartWritesEveryDefaultInTableOrder)
{
    ::setenv("LANG", "C.UTF-8", 1);
    // LoadSettingsAtStartup takes the language object, which is built on the same store.
    Language language{config};
    StartupState state;
    LoadSettingsAtStartup(config, language, state);

    // The expected player value follows which program exists on this system: "0" when aplay is
    // present, else "1" when paplay is, else "3".
    const std::string player = std::filesystem::exists("/usr/bin/aplay")    ? "0"
                               : std::filesystem::exists("/usr/bin/paplay") ? "1"
                                                                            : "3";
    // The template holds @SOUND_PLAYER@ and @CONFIG_FOLDER@ where the file varies by system.
    std::string expected = ReadFileText(std::string(QUORVANE_SOURCE_DIR) + "/tests/data/settings/first-start.cfg");
    expected = Replaced(expected, "@SOUND_PLAYER@", player);
    // The configuration folder is written with a trailing slash.
    expected = Replaced(expected, "@CONFIG_FOLDER@", env.Dir().Path() + "/quorvane/");
    EXPECT_EQ(ReadFileText(env.ConfigFile()), expected);
}

TEST_F(SettingsTableTest, TypedReadsOfStoredValues)
{
    // Sections and keys differ in case from the table's spelling, such as [RGFILEHANDLE]/itemindex
    // against rgfilehandle/ItemIndex, so reads must match without regard to case. The quoted
    // SiteName must come back without its quotes.
    env.WriteConfig("[RGFILEHANDLE]\nitemindex=3\n[RgTimerHandle]\nItemIndex=1\n[VerifyMode]\nQuickMode=0\n"
                    "[rgCompleteInfo]\nSiteName=\"My Site\"\n[Timer]\nInterval=90\n[DateFormat]\nItemindex=2\n"
                    "[TreeViewIconSet]\nIcon#5=/pictures/five.png\n[SoundEventRec#2]\nFileName=/s/two.wav\nEnabled=1\n"
                    "[SkipListDirs]\nEntry0=Sample\nEntry1=CD*\n[CharacterEncoding]\nItemIndex=22\n");
    // Stored indexes map to enum values here: 3 reads as ConfirmDelete, 1 as Rename, 2 as
    // YearMonthDay and 22 as Koi8.
    EXPECT_EQ(config.Get<BadFileAction>(Setting::BadFileAction), BadFileAction::ConfirmDelete);
    EXPECT_EQ(config.Get<BadFileAction>(Setting::TimerBadFileAction), BadFileAction::Rename);
    EXPECT_FALSE(config.Get<bool>(Setting::QuickVerify));
    EXPECT_EQ(config.Get<std::string>(Setting::CompleteTagSiteName), "My Site");
    EXPECT_EQ(config.Get<long long>(Setting::TimerInterval), 90);
    EXPECT_EQ(config.Get<DateFormat>(Setting::DateFormat), DateFormat::YearMonthDay);
    EXPECT_EQ(config.Get<CharacterEncoding>(Setting::CharacterEncoding), CharacterEncoding::Koi8);
    // A numbered setting: the number follows the key or the section.
    EXPECT_EQ(config.Get<std::string>(Setting::CustomIcon, 5), "/pictures/five.png");
    // Find also reaches numbered sections: index 2 selects [SoundEventRec#2].
    EXPECT_EQ(config.Find<std::string>(Setting::SoundEventFile, 2), "/s/two.wav");
    EXPECT_EQ(config.Find<bool>(Setting::SoundEventEnabled, 2), true);
    // The list is built from Entry0, Entry1 and so on, in order. A pattern such as "CD*" is kept
    // as written.
    EXPECT_EQ(config.Get<TextList>(Setting::SkipDirectories), (TextList{"Sample", "CD*"}));
    // No read in this test, Get or Find, may report anything.
    EXPECT_TRUE(host.ConfigErrors.empty());
    EXPECT_TRUE(host.Errors.empty());
}

// A missing key ends the program while checking and names the table's section and key; the
// boolean reader names only the file, as the store always did.
TEST_F(SettingsTableTest, MissingValueWhileCheckingNamesTheSetting)
{
    // The only entry holds -1, which counts as missing. QuickVerify and Icon#7 are absent
    // altogether.
    env.WriteConfig("[rgfilehandle]\nItemIndex=-1\n");
    EXPECT_THROW(config.Get<BadFileAction>(Setting::BadFileAction), ProgramEnded);
    EXPECT_THROW(config.Get<bool>(Setting::QuickVerify), ProgramEnded);
    EXPECT_THROW(config.Get<std::string>(Setting::CustomIcon, 7), ProgramEnded);
    ASSERT_EQ(host.ConfigErrors.size(), 3u);
    // The first report carries the full path of the configuration file.
    EXPECT_EQ(host.ConfigErrors[0].FileName, env.ConfigFile());
    EXPECT_EQ(host.ConfigErrors[0].Section, "rgfilehandle");
    EXPECT_EQ(host.ConfigErrors[0].Ident, "ItemIndex");
    EXPECT_EQ(host.ConfigErrors[1].FileName, "quorvane.cfg");
    EXPECT_EQ(host.ConfigErrors[1].Section, "VerifyMode");
    EXPECT_EQ(host.ConfigErrors[1].Ident, "QuickMode");
    EXPECT_EQ(host.ConfigErrors[2].Section, "TreeViewIconSet");
    // A numbered key is reported with its number attached, here "Icon#7".
    EXPECT_EQ(host.ConfigErrors[2].Ident, "Icon#7");
}

// With checking off, a missing or garbled value comes back as the store gives it; Find says
// "nothing" instead and never reports.
TEST_F(SettingsTableTest, MissingOrGarbledValueFallsBack)
{
    // Interval=-1 counts as missing, while "12abc" and "x" are garbled. No entry for the
    // BadFileAction, SiteName or QuickVerify settings exists.
    env.WriteConfig("[rgBuffers]\nItemIndex=12abc\n[Timer]\nInterval=-1\n[FormLog]\nWidth=x\n");
    {
        // ConfigCheckOff switches checking off for this scope only; the check at the end of the
        // test shows it is on again afterwards.
        ConfigCheckOff off(config);
        EXPECT_EQ(config.Get<long long>(Setting::TimerInterval), -1);
        // StoredNumber exposes the enum's raw number, here -1 for the absent section.
        EXPECT_EQ(StoredNumber(config.Get<BadFileAction>(Setting::BadFileAction)), -1);
        // A missing text value comes back as "-1".
        EXPECT_EQ(config.Get<std::string>(Setting::CompleteTagSiteName), "-1");
        EXPECT_FALSE(config.Get<bool>(Setting::QuickVerify));
    }
    EXPECT_TRUE(host.Errors.empty());
    // With checking on, a garbled number does not end the program. It returns -1 and adds one
    // message to Errors that quotes the value, while ConfigErrors stays empty.
    EXPECT_EQ(StoredNumber(config.Get<ReadBufferSize>(Setting::ReadBufferSize)), -1);
    EXPECT_EQ(host.Errors, std::vector<std::string>{"\"12abc\" is an invalid integer"});

    host.Errors.clear();
    // Find returns nullopt for -1 ("missing"), garbled and absent values alike, and reports
    // nothing.
    EXPECT_EQ(config.Find<long long>(Setting::TimerInterval), std::nullopt);
    EXPECT_EQ(config.Find<ReadBufferSize>(Setting::ReadBufferSize), std::nullopt);
    EXPECT_EQ(config.Find<long long>(Setting::LogWindowWidth), std::nullopt);
    EXPECT_EQ(config.Find<std::string>(Setting::CustomPlayer), std::nullopt);
    EXPECT_EQ(config.Find<bool>(Setting::SoundEventEnabled, 0), std::nullopt);
    EXPECT_TRUE(host.Errors.empty());
    EXPECT_TRUE(host.ConfigErrors.empty());
    EXPECT_TRUE(config.ConfigErrorCheck);
}

TEST_F(SettingsTableTest, TypedWritesStoreTheNumberTheBooleanAndTheText)
{
    env.WriteConfig("");
    // An enum is stored as its number, so Delete is written as ItemIndex=2.
    config.Set<BadFileAction>(Setting::TimerBadFileAction, BadFileAction::Delete);
    config.Set<bool>(Setting::ShowWritePermission, true);
    config.Set<std::string>(Setting::CompleteTagSiteName, "T");
    config.Set<std::string>(Setting::CustomIcon, "/p.png", 33);
    config.Set<long long>(Setting::TimerInterval, 45);
    // Each Set adds its section at the end, in call order, with a blank line between sections.
    // Keys are spelled as the table spells them ("checked", "Icon#33").
    EXPECT_EQ(ReadFileText(env.ConfigFile()), "[RgTimerHandle]\nItemIndex=2\n\n"
                                              "[CheckBoxAllowDisplayWritePermission]\nchecked=1\n\n"
                                              "[rgCompleteInfo]\nSiteName=T\n\n"
                                              "[TreeViewIconSet]\nIcon#33=/p.png\n\n"
                                              "[Timer]\nInterval=45\n");
}

// The skip lists keep their switch in the list's section, spelled as the list spells it.
TEST_F(SettingsTableTest, ListSwitchLivesInTheListsSection)
{
    // The section is spelled "SkiplistDirs" here; the table spells it "SkipListDirs".
    env.WriteConfig("[SkiplistDirs]\nEnabled=1\nEntry0=old\n");
    // An empty list drops Entry0. The section is rewritten with the table's spelling and holds
    // only Enabled=0.
    config.SetListAndSwitch(Setting::SkipDirectories, {}, Setting::SkipDirectoriesEnabled, false);
    EXPECT_EQ(ReadFileText(env.ConfigFile()), "[SkipListDirs]\nEnabled=0\n");
    EXPECT_FALSE(config.GetListSwitch(Setting::SkipDirectories, Setting::SkipDirectoriesEnabled));

    env.WriteConfig("");
    // In an empty file the missing switch ends the program, and the report names the list's
    // section with the key Enabled.
    EXPECT_THROW(config.GetListSwitch(Setting::SkipFiles, Setting::SkipFilesEnabled), ProgramEnded);
    ASSERT_EQ(host.ConfigErrors.size(), 1u);
    EXPECT_EQ(host.ConfigErrors[0].Section, "SkipListFiles");
    EXPECT_EQ(host.ConfigErrors[0].Ident, "Enabled");
}
