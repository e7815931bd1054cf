/*
 * Tests the configuration store, which reads and writes typed values in an ini file under the XDG
 * configuration folder. ConfigEnvironment places and writes that file, and TestHost records errors
 * instead of showing them. Each test writes the file, calls the store's readers or writers, and
 * checks the values returned, the errors the host recorded and the bytes on disk. While checking
 * is on, a missing key or a missing file throws ProgramEnded; ConfigCheckOff turns checking off
 * for a scope.
 */
#include "settings/ConfigPaths.h"
#include "settings/ConfigStore.h"
#include "support/ConfigEnvironment.h"
#include "support/TestHost.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

namespace {

// Members are built in declaration order, so env sets up the configuration location before config
// is built with host as the receiver of its errors.
class ConfigStoreTest : public ::testing::Test {
protected:
    ConfigEnvironment env;
    TestHost host;
    ConfigStore config{host};
};

} // namespace

TEST_F(ConfigStoreTest, FileLivesInTheProgramFolderOfXdgConfigHome)
{
    EXPECT_EQ(ConfigFilePath(), env.ConfigFile());
    ::unsetenv("XDG_CONFIG_HOME");
    // With XDG_CONFIG_HOME unset, the path falls back to HOME/.config followed by the program
    // folder and file name.
    EXPECT_EQ(ConfigFilePath(), std::string(std::getenv("HOME")) + "/.config/quorvane/quorvane.cfg");
}

TEST_F(ConfigStoreTest, ReadsTypedValues)
{
    env.WriteConfig("[rgBuffers]\nItemIndex=3\n[Timer]\nInterval=-20\n[VerifyMode]\nQuickMode=1\n[B]\nOff=0\n"
                    "[rgCompleteInfo]\nSiteName=\"ABC\"\n");
    // Section and key names match in any letter case, so "RGBUFFERS" finds [rgBuffers].
    EXPECT_EQ(config.ReadConfigInteger("RGBUFFERS", "itemindex"), 3);
    EXPECT_EQ(config.ReadConfigInteger("Timer", "Interval"), -20);
    EXPECT_TRUE(config.ReadConfigBool("VerifyMode", "QuickMode"));
    EXPECT_FALSE(config.ReadConfigBool("B", "Off"));
    // The double quotes around the stored value are stripped on reading.
    EXPECT_EQ(config.ReadConfigString("rgCompleteInfo", "SiteName"), "ABC");
}

TEST_F(ConfigStoreTest, MissingOrMinusOneKeyEndsTheProgramWhileChecking)
{
    env.WriteConfig("[S]\nPresent=-1\n");
    for (const char* key : {"Present", "Absent"}) {
        // The errors are cleared for each key, so each pass checks exactly one report.
        host.ConfigErrors.clear();
        // A stored -1 is reported just like an absent key, because -1 is the marker the readers
        // use for missing.
        EXPECT_THROW(config.ReadConfigString("S", key), ProgramEnded) << key;
        ASSERT_EQ(host.ConfigErrors.size(), 1u);
        EXPECT_EQ(host.ConfigErrors[0].FileName, env.ConfigFile());
        EXPECT_EQ(host.ConfigErrors[0].Section, "S");
        EXPECT_EQ(host.ConfigErrors[0].Ident, key);
    }
    // The boolean reader names only the file.
    EXPECT_THROW(config.ReadConfigBool("S", "Absent"), ProgramEnded);
    EXPECT_EQ(host.ConfigErrors.back().FileName, "quorvane.cfg");
    EXPECT_EQ(ReadFileText(env.ConfigFile()), "[S]\nPresent=-1\n"); // nothing written
}

TEST_F(ConfigStoreTest, MissingKeyGivesTheMarkerWithCheckingOff)
{
    env.WriteConfig("[S]\nPresent=-1\n");
    {
        // Checking is off only while this guard lives; after the block ConfigErrorCheck is true
        // again and no error was reported.
        ConfigCheckOff off(config);
        EXPECT_EQ(config.ReadConfigString("S", "Present"), "-1");
        EXPECT_EQ(config.ReadConfigString("S", "Absent"), "-1");
        // The integer reader turns the missing marker into -1.
        EXPECT_EQ(config.ReadConfigInteger("S", "Absent"), -1);
    }
    EXPECT_TRUE(config.ConfigErrorCheck);
    EXPECT_TRUE(host.ConfigErrors.empty());
}

TEST_F(ConfigStoreTest, MissingFileEndsTheProgram)
{
    EXPECT_THROW(config.ReadConfigString("S", "K"), ProgramEnded);
    ASSERT_EQ(host.Errors.size(), 1u);
    EXPECT_EQ(host.Errors[0], "The file " + env.ConfigFile() + " does not exists !");
    // A write does not create a missing file either; it ends the program and the file stays
    // absent.
    EXPECT_THROW(config.WriteConfigString("S", "K", "v"), ProgramEnded);
    EXPECT_FALSE(std::filesystem::exists(env.ConfigFile()));
}

TEST_F(ConfigStoreTest, InvalidIntegerIsReported)
{
    env.WriteConfig("[S]\nK=12abc\n");
    // The text must be a whole number, so "12abc" gives -1 and an error rather than 12.
    EXPECT_EQ(config.ReadConfigInteger("S", "K"), -1);
    ASSERT_EQ(host.Errors.size(), 1u);
    EXPECT_EQ(host.Errors[0], "\"12abc\" is an invalid integer");
}

TEST_F(ConfigStoreTest, WritesAreOnDiskAndCutTo255)
{
    env.WriteConfig("[Form]\nWidth=756\n");
    // The existing [Form] Width line is matched despite the different case and keeps its spelling,
    // while new sections are appended after a blank line.
    config.WriteConfigString("form", "WIDTH", "800");
    config.WriteConfigBool("New", "Flag", true);
    // A 300-character value is stored as its first 255 characters.
    config.WriteConfigString("Long", "Value", std::string(300, 'x'));
    EXPECT_EQ(ReadFileText(env.ConfigFile()),
              "[Form]\nWidth=800\n\n[New]\nFlag=1\n\n[Long]\nValue=" + std::string(255, 'x') + "\n");
    EXPECT_EQ(config.ReadConfigString("Long", "Value").size(), 255u);
    // No temporary file is left beside the configuration.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(env.Dir() / "quorvane"),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(ConfigStoreTest, EveryReadSeesTheFilesCurrentContent)
{
    env.WriteConfig("[S]\nK=1\n");
    EXPECT_EQ(config.ReadConfigString("S", "K"), "1");
    // A hand edit of the same size right after the read.
    env.WriteConfig("[S]\nK=2\n");
    EXPECT_EQ(config.ReadConfigString("S", "K"), "2");
    // An old, trusted parse is still dropped when the file changes.
    const auto old = std::filesystem::last_write_time(env.ConfigFile()) - std::chrono::hours(1);
    std::filesystem::last_write_time(env.ConfigFile(), old);
    EXPECT_EQ(config.ReadConfigString("S", "K"), "2");
    // Another program's edit of a trusted file shows within a tenth of a second.
    env.WriteConfig("[S]\nK=3\n");
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    EXPECT_EQ(config.ReadConfigString("S", "K"), "3");
    // This program's own writes show at once.
    std::filesystem::last_write_time(env.ConfigFile(), old);
    EXPECT_EQ(config.ReadConfigString("S", "K"), "3");
    config.WriteConfigString("S", "K", "4");
    EXPECT_EQ(config.ReadConfigString("S", "K"), "4");
}

TEST_F(ConfigStoreTest, Lists)
{
    // [Gaps] lacks Entry2, so reading stops there and gives a and b; [NoFirst] lacks Entry0 and so
    // gives an empty list.
    env.WriteConfig("[Gaps]\nEntry0=a\nEntry1=b\nEntry3=d\n[NoFirst]\nEntry1=b\n"
                    "[SkipListDirs]\nEntry0=0\nEntry1=1\nEntry2=2\nEntry3=3\nEntry4=4\nEntry5=5\nEnabled=1\n");
    // "stale" shows that the list is cleared before it is filled.
    std::vector<std::string> list{"stale"};
    config.ReadConfigList("gaps", "Entry", list);
    EXPECT_EQ(list, (std::vector<std::string>{"a", "b"}));
    config.ReadConfigList("NoFirst", "Entry", list);
    EXPECT_TRUE(list.empty());
    config.ReadConfigList("Absent", "Entry", list);
    EXPECT_TRUE(list.empty());
    // Absent list entries and sections report no error, even with checking on.
    EXPECT_TRUE(host.ConfigErrors.empty());

    // Writing a list replaces the whole section, other keys included.
    config.WriteConfigList("SkiplistDirs", "Entry", {"x", "y", "z"});
    config.ReadConfigList("SkipListDirs", "Entry", list);
    EXPECT_EQ(list, (std::vector<std::string>{"x", "y", "z"}));
    ConfigCheckOff off(config);
    EXPECT_EQ(config.ReadConfigString("SkipListDirs", "Entry3"), "-1");
    EXPECT_EQ(config.ReadConfigString("SkipListDirs", "Enabled"), "-1");
}
