// tools verify --every: the timer's cycle without a window, stopped by a signal.

#include "support/CliRun.h"
#include "support/ConfigEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

int Count(const std::string& text, const std::string& part)
{
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// Runs the repeated verify in the background until its output shows `runs` summary lines, with
// `between` run by the shell after the first, then sends `signal`; prints the exit code, and
// "alive" if the program has not ended.
std::string RepeatedRun(const std::string& every, int runs, const std::string& between, const std::string& signal)
{
    // The shell's first line only follows the change of folder, so that the rest stays in it.
    return "true\n'" QUORVANE_BIN_DIR "/quorvane-cli' tools verify --every " + every +
           " data > out.txt 2> err.txt & pid=$!\n"
           "wait_for() { for i in $(seq 300); do [ \"$(grep -c '^Passed' out.txt)\" -ge $1 ] && return; sleep 0.05; "
           "done; }\n"
           "wait_for 1; " +
           between + "\nwait_for " + std::to_string(runs) + "; kill -" + signal +
           " $pid; wait $pid; echo \"exit=$?\"; kill -0 $pid 2>/dev/null && echo alive";
}

// Two runs a second apart: the second finds the file changed after the first, the summary line
// of each is printed, the timer's events go to standard error, and SIGTERM in the pause ends it
// with the exit code of the last run, leaving nothing behind.
TEST(RepeatedVerify, RunsUntilStoppedAndEndsWithTheLastRunsCode)
{
    ConfigEnvironment env;
    const TempDir& dir = env.Dir();
    dir.Write("data/a.txt", "a");
    dir.Write("data/b.txt", "a");
    dir.Write("data/data.sfv", "a.txt E8B7BE43\r\nb.txt E8B7BE43\r\n");

    const CliRun run = RunShell(dir.Path(), RepeatedRun("1", 2, "printf b > data/b.txt", "TERM"));
    const std::string out = RunShell(dir.Path(), "cat out.txt").Output;
    const std::string err = RunShell(dir.Path(), "cat err.txt").Output;
    EXPECT_NE(run.Output.find("exit=1"), std::string::npos) << run.Output << out << err;
    ASSERT_EQ(Count(out, "Passed "), 2) << out;
    EXPECT_LT(out.find("Passed 2, Failed 0,"), out.find("Passed 1, Failed 1,")) << out;
    EXPECT_EQ(Count(err, "Executing timer event ...\n"), 2) << err;
    EXPECT_EQ(Count(err, "Timer verification task complete\n"), 2) << err;
    EXPECT_EQ(Count(err, "Timer activated :   "), 2) << err;
    EXPECT_NE(err.find("Timer DE-activated (Pause)\n"), std::string::npos) << err;
    // The timer's own action for wrong files (none by default) applies: the file keeps its name.
    EXPECT_TRUE(std::filesystem::exists(dir / "data/b.txt"));
    for (const auto& entry : std::filesystem::directory_iterator(dir / "data"))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
    EXPECT_EQ(run.Output.find("alive"), std::string::npos);
}

// --every belongs to tools verify, and takes whole seconds from 1 on.
TEST(RepeatedVerify, RefusesWhatItCannotRepeat)
{
    ConfigEnvironment env;
    std::filesystem::create_directories(env.Dir() / "data");
    for (const char* arguments : {"tools verify --every 0 data", "tools verify --every 1.5 data",
                                  "tools verify --every x data", "tools missing --every 5 data",
                                  "tools create --type sfv --every 5 data", "tools verify --every 5 --report - data"})
        EXPECT_EQ(RunCli(env.Dir().Path(), std::string(arguments) + " 2>/dev/null").ExitCode, 2) << arguments;
}

} // namespace
