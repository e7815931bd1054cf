/*
 * Tests LoadSettingsAtStartup from first start to later starts. On first start it creates the
 * folder and writes every catalogue entry in order. On later starts it adds only missing keys and
 * writes nothing when none are missing. The tests also check the language choice drawn from LANG,
 * the update message taken from the loaded language file, and the end of the program when the
 * folder cannot be made. Load clears the host's messages before each run, so each check sees one
 * run's messages. StartupState receives the window size and one update row per catalogue entry.
 */
#include "settings/ConfigStore.h"
#include "settings/Language.h"
#include "settings/StartupLoad.h"
#include "support/CliRun.h"
#include "support/ConfigEnvironment.h"
#include "support/TestHost.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

namespace {

class StartupLoadTest : public ::testing::Test {
protected:
    void Load()
    {
        // Clearing first lets a test compare the messages of the latest run alone.
        host.Messages.clear();
        LoadSettingsAtStartup(config, language, state);
    }

    // Sets a locale variable for one test.
    struct LocaleScope {
        // The destructor sets LANG back to C.UTF-8, not to the value it had before.
        explicit LocaleScope(const char* lang) { ::setenv("LANG", lang, 1); }
        ~LocaleScope() { ::setenv("LANG", "C.UTF-8", 1); }
    };

    ConfigEnvironment env;
    TestHost host;
    ConfigStore config{host};
    Language language{config};
    StartupState state;
};

// "Section/Key=Value" for every entry, in file order.
std::vector<std::string> Entries(const std::string& text)
{
    std::vector<std::string> entries;
    std::string section;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.empty()) continue;
        // A section line loses its first and last character, and the following lines are filed
        // under it. Blank lines are skipped.
        if (line.front() == '[') section = line.substr(1, line.size() - 2);
        else entries.push_back(section + "/" + line);
    }
    return entries;
}

} // namespace

TEST_F(StartupLoadTest, FirstStartWritesTheWholeCatalogueInOrder)
{
    ::setenv("XDG_CONFIG_HOME", (env.Dir() / "not/yet/there").c_str(), 1);
    Load();
    const std::string path = env.Dir() / "not/yet/there/quorvane/quorvane.cfg";
    ASSERT_TRUE(std::filesystem::exists(path));
    const std::vector<std::string> entries = Entries(ReadFileText(path));

    const std::vector<CatalogueEntry> catalogue = BuildSettingsCatalogue();
    // The second TreeViewStyle record adds nothing.
    ASSERT_EQ(entries.size(), catalogue.size() - 1);
    EXPECT_EQ(entries.front(), "rgfilehandle/ItemIndex=1");
    EXPECT_EQ(entries[9], "CheckboxCancelDlg/checked=1"); // "true"
    EXPECT_EQ(entries[6], "CheckBoxMD5V2/Checked=0");     // "False"
    EXPECT_EQ(entries[21], "CheckBoxVistaWin7Fix/checked=0");
    EXPECT_EQ(entries[33], "LinuxSoundPlayer/Index=" + catalogue[34].Value);
    // Icons 0 to 33 fill entries 34 to 67 with a single blank as their value, and there is no
    // Icon#34.
    EXPECT_EQ(entries[34], "TreeViewIconSet/Icon#0= ");
    EXPECT_EQ(entries[67], "TreeViewIconSet/Icon#33= ");
    EXPECT_EQ(entries[68], "Language-Setup/Filename=Default");
    EXPECT_EQ(entries[69], "Language-Setup/InitialDir=" + env.Dir().Path() + "/not/yet/there/quorvane/");
    EXPECT_EQ(entries[70], "Language-Setup/ItemIndex=0");
    for (const std::string& entry : entries) EXPECT_EQ(entry.find("Icon#34"), std::string::npos);

    ASSERT_EQ(host.Messages, std::vector<std::string>{"Configuration file was successfully updated !"});
    // The window size is read back from the values just written.
    EXPECT_EQ(state.Height, 512);
    EXPECT_EQ(state.Width, 756);
    // There is one update row per catalogue entry, the duplicate included, whose Update flag is
    // false.
    EXPECT_EQ(state.ConfigUpdateRows.size(), catalogue.size());
    EXPECT_TRUE(state.ConfigUpdateRows.front().Update);
    EXPECT_EQ(state.ConfigUpdateRows.front().Icon, 18);
    EXPECT_FALSE(state.ConfigUpdateRows[25].Update); // the second TreeViewStyle record
}

TEST_F(StartupLoadTest, SecondStartWritesNothing)
{
    Load();
    const auto stamp = std::filesystem::last_write_time(env.ConfigFile());
    const std::string before = ReadFileText(env.ConfigFile());
    Load();
    EXPECT_TRUE(host.Messages.empty());
    EXPECT_EQ(ReadFileText(env.ConfigFile()), before);
    // The unchanged timestamp shows the file was not rewritten.
    EXPECT_EQ(std::filesystem::last_write_time(env.ConfigFile()), stamp);
    EXPECT_EQ(state.ConfigUpdateRows.front().Icon, 14);
}

TEST_F(StartupLoadTest, OldFileGetsOnlyItsMissingKeys)
{
    Load();
    std::string old = ReadFileText(env.ConfigFile());
    old = std::regex_replace(old, std::regex("\\[PopUpOptionsSorting\\]\nchecked=0\n"), "");
    // Together with the PopUpOptionsSorting entry and the -1 interval, six entries count as
    // missing: 1 + 4 + 1.
    old = std::regex_replace(old, std::regex("Icon#3[0-3]= \n"), "");
    old = std::regex_replace(old, std::regex("Width=756"), "Width=1024");
    old = std::regex_replace(old, std::regex("Interval=600"), "Interval=-1"); // counts as missing
    env.WriteConfig(old);

    Load();
    const std::string now = ReadFileText(env.ConfigFile());
    EXPECT_EQ(host.Messages.size(), 1u);
    EXPECT_NE(now.find("[PopUpOptionsSorting]\nchecked=0\n"), std::string::npos);
    for (int n = 30; n <= 33; ++n) EXPECT_NE(now.find("Icon#" + std::to_string(n) + "= \n"), std::string::npos);
    // The keys that were there keep their bytes, blanks at either end included.
    for (int n = 0; n < 30; ++n) EXPECT_NE(now.find("Icon#" + std::to_string(n) + "= \n"), std::string::npos) << n;
    EXPECT_NE(now.find("Interval=600"), std::string::npos);
    EXPECT_NE(now.find("Width=1024"), std::string::npos);
    // The kept width, not the default 756, ends up in the state.
    EXPECT_EQ(state.Width, 1024);
    int added = 0;
    for (const ConfigUpdateRow& row : state.ConfigUpdateRows) added += row.Update;
    EXPECT_EQ(added, 6);
}

TEST_F(StartupLoadTest, GermanDesktopStartsWithTheGermanFile)
{
    LocaleScope german("de_DE.UTF-8");
    Load();
    // With checking on, a missing value would end the program instead of falling back.
    config.ConfigErrorCheck = true;
    EXPECT_EQ(config.Get<LanguageChoice>(Setting::LanguageChoice), LanguageChoice::German);
    // Under a German LANG, the choice, the file path and the folder are all filled in on first
    // start.
    EXPECT_EQ(config.Get<std::string>(Setting::LanguageFile), GermanLanguageFilePath());
    EXPECT_TRUE(GermanLanguageFilePath().ends_with("/quorvane-german.nls"));
    EXPECT_EQ(config.Get<std::string>(Setting::LanguageFolder), env.Dir().Path() + "/quorvane/");
}

TEST_F(StartupLoadTest, GermanPathFollowsTheProgramButACustomChoiceStays)
{
    Load();
    config.Set<LanguageChoice>(Setting::LanguageChoice, LanguageChoice::German);
    // A German choice with a stale path is reset to where the program's German file lies.
    config.Set<std::string>(Setting::LanguageFile, "/moved/away/quorvane-german.nls");
    Load();
    EXPECT_EQ(config.Get<std::string>(Setting::LanguageFile), GermanLanguageFilePath());

    const std::string custom = env.Dir().Write("custom.nls", "[Info]\nVersion=2.2\n");
    config.Set<LanguageChoice>(Setting::LanguageChoice, LanguageChoice::CustomFile);
    config.Set<std::string>(Setting::LanguageFile, custom);
    Load();
    EXPECT_EQ(config.Get<std::string>(Setting::LanguageFile), custom);
    // The custom file, which holds Info/Version=2.2, is loaded from its own path.
    EXPECT_TRUE(language.LanguageLoaded);
}

TEST_F(StartupLoadTest, UpdateMessageComesFromTheLoadedLanguageFile)
{
    const std::string custom =
        env.Dir().Write("custom.nls", "[Info]\nVersion=2.2\n[Message]\nUpdateConfigFile=Aktualisiert@!\n");
    // The file lacks every other key, so Load adds them and shows the update message from the
    // custom file. The message "Aktualisiert@!" is shown as "Aktualisiert\r\n!".
    env.WriteConfig("[Language-Setup]\nItemIndex=2\nFilename=" + custom + "\n");
    Load();
    EXPECT_EQ(host.Messages, std::vector<std::string>{"Aktualisiert\r\n!"});
}

// The command line tells of the update on standard error, as a line of its own.
TEST_F(StartupLoadTest, CommandLineTellsOfTheUpdateOnALineOfItsOwn)
{
    // Redirections apply left to right: stderr goes to the captured stream first, then stdout goes
    // to /dev/null, so Output holds only standard error.
    const std::string errorsOnly = "--version 2>&1 >/dev/null";
    EXPECT_EQ(RunCli(env.Dir().Path(), errorsOnly).Output, "Configuration file was successfully updated !\n");
    // The second run finds a complete file and prints nothing.
    EXPECT_EQ(RunCli(env.Dir().Path(), errorsOnly).Output, "");

    LocaleScope german("de_DE.UTF-8");
    std::filesystem::remove(env.ConfigFile());
    // The command line inherits the German LANG set above and prints the German message.
    EXPECT_EQ(RunCli(env.Dir().Path(), errorsOnly).Output,
              "Die Konfigurationsdatei wurde erfolgreich aktualisiert !\n");
}

TEST_F(StartupLoadTest, UncreatableFolderEndsTheProgram)
{
    // A regular file sits where the configuration home should be, so creating "blocker/quorvane/"
    // must fail.
    env.Dir().Write("blocker", "a file where the folder should be");
    ::setenv("XDG_CONFIG_HOME", (env.Dir() / "blocker").c_str(), 1);
    EXPECT_THROW(Load(), ProgramEnded);
    ASSERT_EQ(host.Errors.size(), 1u);
    // Only the start of the message is compared, since the error code that follows it can vary.
    EXPECT_TRUE(host.Errors[0].starts_with("Could not create directory  : " + env.Dir().Path() +
                                           "/blocker/quorvane/\rFehlercode : "));
}
