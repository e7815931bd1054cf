/*
 * Tests SoundEvents: loading the six event entries and the player choice from the store, and
 * starting the player for an event. A shell script stands in for the player. It records its
 * arguments in a file and then waits for a release file, so each test can watch the running
 * process through Player().CurrentPid(). Helpers poll for files to appear and for processes to
 * vanish. Processes are seen as gone only once they are reaped, so the tests also check that ended
 * players are collected.
 */
#include "settings/ConfigStore.h"
#include "settings/SoundEvents.h"
#include "support/ConfigEnvironment.h"
#include "support/TestHost.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include <signal.h>
#include <sys/stat.h>

namespace {

class SoundEventsTest : public ::testing::Test {
protected:
    // A player that writes each argument it gets on a line of its own into `record`, then
    // waits for `release` to appear (or plays on until it is ended or the test's folder goes).
    std::string FakePlayer(const std::string& record, const std::string& release)
    {
        // The arguments go to record.part first and are then renamed to record. The rename means
        // Appears never sees a half-written file. The wait loop also ends once the test's folder
        // is removed, so a player that is never released does not keep running.
        const std::string path = env.Dir().Write(
            "bin/fake player", "#!/bin/sh\n"
                               "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" +
                                   record +
                                   ".part'\n"
                                   "mv '" +
                                   record + ".part' '" + record +
                                   "'\n"
                                   "while [ -d '" +
                                   env.Dir().Path() + "' ] && [ ! -e '" + release + "' ]; do sleep 0.05; done\n");
        ::chmod(path.c_str(), 0755);
        // The script is made executable before its path is returned.
        return path;
    }

    // Waits until the file exists; a player starts in the background.
    static bool Appears(const std::string& path)
    {
        // Polls every 5 ms, up to 2000 times, so a player gets about 10 seconds to start.
        for (int i = 0; i < 2000 && !std::filesystem::exists(path); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return std::filesystem::exists(path);
    }

    // A zombie still exists for kill(); only a reaped process is gone.
    static bool Exists(pid_t pid) { return pid > 0 && ::kill(pid, 0) == 0; }
    // Polls up to about 10 seconds. The pid > 0 guard matters because kill with 0 or a negative
    // pid signals a process group, which would look like a live process.
    static bool Disappears(pid_t pid)
    {
        for (int i = 0; i < 2000 && Exists(pid); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return !Exists(pid);
    }

    ConfigEnvironment env;
    TestHost host;
    ConfigStore config{host};
    // sounds is built on config, so it must be declared after the store.
    SoundEvents sounds{config};
};

TEST_F(SoundEventsTest, EventsComeFromTheConfiguration)
{
    // Section numbers map to table indexes. Section #1 and #4 are absent, #2 lacks FileName, #3
    // lacks Enabled, and #5 disables its event.
    env.WriteConfig("[SoundEventRec#0]\nFileName=/s/wrong.wav\nEnabled=1\n"
                    "[SoundEventRec#2]\nEnabled=1\n"
                    "[SoundEventRec#3]\nFileName=/s/skipped.wav\n"
                    "[SoundEventRec#5]\nFileName=/s/done.wav\nEnabled=0\n"
                    "[LinuxSoundPlayer]\nIndex=2\n"
                    "[FileNameLinuxEditCustomPlayer]\nFileName=/opt/player\n");
    sounds.LoadSoundEvents();
    // The table has exactly six entries, indexed by section number.
    const std::array<SoundEventSetting, 6>& table = sounds.SoundEventTable;
    EXPECT_EQ(table[0].FileName, "/s/wrong.wav");
    EXPECT_TRUE(table[0].Enabled);
    // Enabled without a file name, a file name without Enabled, and nothing at all.
    EXPECT_EQ(table[2].FileName, "");
    EXPECT_TRUE(table[2].Enabled);
    EXPECT_EQ(table[3].FileName, "/s/skipped.wav");
    EXPECT_FALSE(table[3].Enabled);
    EXPECT_FALSE(table[5].Enabled);
    EXPECT_EQ(table[1].FileName, "");
    EXPECT_FALSE(table[1].Enabled);
    // Index=2 in [LinuxSoundPlayer] reads as SoundPlayer::Custom, and the custom player's path
    // comes from its own section.
    EXPECT_EQ(sounds.PlayerIndex, SoundPlayer::Custom);
    EXPECT_EQ(sounds.PlayerProgram(SoundPlayer::Custom), "/opt/player");
    // Missing keys are no configuration error.
    EXPECT_TRUE(host.ConfigErrors.empty());
    EXPECT_TRUE(config.ConfigErrorCheck);
}

TEST_F(SoundEventsTest, EachEventPlaysTheFileOfItsOwnSection)
{
    // The player's path, "bin/fake player", contains a blank, so it must be started without word
    // splitting.
    const std::string record = env.Dir() / "args";
    sounds.CustomPlayerPath = FakePlayer(record, env.Dir() / "release");
    std::string text =
        "[LinuxSoundPlayer]\nIndex=2\n[FileNameLinuxEditCustomPlayer]\nFileName=" + sounds.CustomPlayerPath + "\n";
    // Each section n names /s/n.wav, so the recorded argument shows which section an event used.
    for (int n = 0; n < 6; ++n)
        text += "[SoundEventRec#" + std::to_string(n) + "]\nFileName=/s/" + std::to_string(n) + ".wav\nEnabled=1\n";
    env.WriteConfig(text);
    sounds.LoadSoundEvents();
    const struct {
        SoundEvent event;
        const char* file;
    } cases[] = {
        {SoundEvent::WrongChecksum, "/s/0.wav"},   {SoundEvent::FileCorrect, "/s/1.wav"},
        {SoundEvent::IOError, "/s/2.wav"},         {SoundEvent::FileSkipped, "/s/3.wav"},
        {SoundEvent::ChecksumWritten, "/s/4.wav"}, {SoundEvent::TaskComplete, "/s/5.wav"},
    };
    for (const auto& c : cases) {
        // The old record is removed first, so Appears waits for this play's own output.
        std::filesystem::remove(record);
        sounds.PlaySoundEvent(c.event, false);
        ASSERT_TRUE(Appears(record)) << c.file;
        EXPECT_EQ(ReadFileText(record), std::string(c.file) + "\n");
    }
    env.Dir().Write("release", "");
    // Each play ends the previous player, so only the last one is still running. Writing the
    // release lets it end.
    EXPECT_TRUE(Disappears(sounds.Player().CurrentPid()));
}

TEST_F(SoundEventsTest, PlayerGetsTheFileAsItsOneArgument)
{
    const std::string record = env.Dir() / "args";
    const std::string release = env.Dir() / "release";
    sounds.CustomPlayerPath = FakePlayer(record, release);
    sounds.PlayerIndex = SoundPlayer::Custom;
    // The name holds blanks and shell metacharacters. The record must show it unchanged on one
    // line, which means the player got it as a single argument with no shell expansion.
    const std::string file = env.Dir() / "my sound; rm -rf x $(y) `z`.wav";
    // Index 1 is the FileCorrect entry.
    sounds.SoundEventTable[1] = {file, true};
    sounds.PlaySoundEvent(SoundEvent::FileCorrect, false);
    ASSERT_TRUE(Appears(record));
    EXPECT_EQ(ReadFileText(record), file + "\n");
    env.Dir().Write("release", "");
    EXPECT_TRUE(Disappears(sounds.Player().CurrentPid()));
}

TEST_F(SoundEventsTest, NewSoundEndsThePreviousPlayer)
{
    const std::string record = env.Dir() / "args";
    const std::string release = env.Dir() / "release";
    sounds.CustomPlayerPath = FakePlayer(record, release);
    sounds.PlayerIndex = SoundPlayer::Custom;
    sounds.SoundEventTable[0] = {"/first.wav", true};
    sounds.SoundEventTable[4] = {"/second.wav", true};

    sounds.PlaySoundEvent(SoundEvent::WrongChecksum, false);
    ASSERT_TRUE(Appears(record));
    // The first player is still waiting, since no release exists yet.
    const pid_t first = sounds.Player().CurrentPid();
    ASSERT_GT(first, 0);
    std::filesystem::remove(record);
    // Playing again while the first player runs must end it and start a new process.
    sounds.PlaySoundEvent(SoundEvent::ChecksumWritten, false);
    ASSERT_TRUE(Appears(record));
    EXPECT_EQ(ReadFileText(record), "/second.wav\n");
    const pid_t second = sounds.Player().CurrentPid();
    EXPECT_NE(second, first);
    EXPECT_TRUE(Exists(second));

    // The first player was ended without waiting for it; it is reaped, so no zombie remains.
    EXPECT_TRUE(Disappears(first));
    // A player that ends by itself is reaped too.
    env.Dir().Write("release", "");
    EXPECT_TRUE(Disappears(second));
}

TEST_F(SoundEventsTest, NothingStartsWithoutSomethingToPlay)
{
    const std::string record = env.Dir() / "args";
    const std::string release = env.Dir() / "release";
    const std::string player = FakePlayer(record, release);
    // The release is written first, so any player that did start would exit at once. The only
    // trace would then be the record file, which is checked after the loop.
    env.Dir().Write("release", "");
    struct Case {
        const char* What;
        SoundEventSetting Event;
        SoundPlayer Index;
        std::string Custom;
        bool Muted;
        bool FromSettings;
    };
    const std::vector<Case> cases{
        {"disabled", {"/a.wav", false}, SoundPlayer::Custom, player, false, false},
        {"empty file name", {"", true}, SoundPlayer::Custom, player, false, false},
        {"no player", {"/a.wav", true}, SoundPlayer::None, player, false, false},
        {"missing custom player", {"/a.wav", true}, SoundPlayer::Custom, env.Dir() / "bin/none", false, false},
        {"empty custom player", {"/a.wav", true}, SoundPlayer::Custom, "", false, false},
        {"muted", {"/a.wav", true}, SoundPlayer::Custom, player, true, false},
        {"settings choose none", {"/a.wav", true}, SoundPlayer::Custom, player, false, true},
    };
    for (const Case& c : cases) {
        // Each case uses a fresh SoundEvents, so no state carries over between cases.
        SoundEvents quiet(config);
        quiet.SoundEventTable[3] = c.Event;
        quiet.PlayerIndex = c.Index;
        // SoundPlayerChoice is None in every case. With FromSettings true, that choice is used
        // instead of PlayerIndex and nothing plays.
        quiet.SoundPlayerChoice = SoundPlayer::None;
        quiet.CustomPlayerPath = c.Custom;
        quiet.Muted = c.Muted;
        quiet.PlaySoundEvent(SoundEvent::FileSkipped, c.FromSettings);
        // A pid of 0 means no player was started.
        EXPECT_EQ(quiet.Player().CurrentPid(), 0) << c.What;
    }
    // No case may have run the player even briefly.
    EXPECT_FALSE(std::filesystem::exists(record));

    // The settings dialog's play button uses its own choice of player.
    sounds.SoundEventTable[3] = {"/a.wav", true};
    sounds.PlayerIndex = SoundPlayer::None;
    sounds.SoundPlayerChoice = SoundPlayer::Custom;
    sounds.CustomPlayerPath = player;
    // With FromSettings true, SoundPlayerChoice (Custom) wins over PlayerIndex (None).
    sounds.PlaySoundEvent(SoundEvent::FileSkipped, true);
    EXPECT_TRUE(Appears(record));
    EXPECT_TRUE(Disappears(sounds.Player().CurrentPid()));
    // Index 7 lies past the six entries. The call must return without throwing.
    sounds.PlaySoundEvent(static_cast<SoundEvent>(7), false); // no such event
}

} // namespace
