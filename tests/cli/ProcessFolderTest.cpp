#include "support/NoFolderChanges.h"
#include "support/TempDir.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Every command that runs jobs, in the order a user might take them, each in a process that
// the system ends at its first change of folder: the jobs reach their folders by handle, and
// a path on the command line means what it meant where the command was started.
TEST(ProcessFolder, NoCommandChangesTheProcessFolder)
{
    TestProgram app; // its configuration is the one the commands read
    app.Prog.Config.Set<BadFileAction>(Setting::BadFileAction, BadFileAction::Rename);
    app.Prog.Config.Set<CompleteTagMode>(Setting::CompleteTag, CompleteTagMode::Create);
    TempDir dir;
    dir.Write("data/a.txt", "hello\n");
    dir.Write("data/sub/b.txt", "world\n");

    struct Step {
        std::vector<std::string> arguments;
        int exitCode;
        const char* printed;
        const char* changeBefore = nullptr; // a file of the tree that gets other bytes first
    } const steps[] = {
        {{"create", "--type", "sfv", "data"}, 0, "a.txt: WRITTEN\n"},
        {{"tools", "create", "--type", "md5v1", "data"}, 0, "/data/sub/b.txt: WRITTEN\n"},
        {{"verify", "--quick", "data/data.sfv"}, 0, "a.txt: OK\n"},
        {{"tools", "verify", "data"}, 1, "/data/sub/b.txt: FAILED\n", "data/sub/b.txt"},
        {{"tools", "missing", "data"}, 1, "/data/sub/b.txt"},
        {{"create", "--type", "md5v4", "--replace", "data"}, 0, "a.txt: WRITTEN\n"},
        {{"info", "data"}, 0, "enterable: "},
    };
    for (const Step& step : steps) {
        std::string command;
        for (const std::string& argument : step.arguments) command += argument + " ";
        SCOPED_TRACE(command);
        if (step.changeBefore) dir.Write(step.changeBefore, "changed\n");
        const GuardedCliRun run = RunCliWithoutFolderChanges(dir.Path(), step.arguments);
        ASSERT_TRUE(run.FilterTaken) << "the system took no filter against folder changes";
        EXPECT_FALSE(run.EndedAtAFolderChange) << run.Run.Output;
        EXPECT_EQ(run.Run.ExitCode, step.exitCode) << run.Run.Output;
        EXPECT_NE(run.Run.Output.find(step.printed), std::string::npos) << run.Run.Output;
    }
    // What the jobs did happened in the folders the command line named.
    EXPECT_TRUE(std::filesystem::exists(dir / "data/sub/b.txt.BAD"));
}

} // namespace
