/*
 * Runs the command-line show command against checksum lists and compares its whole standard
 * output: a layout line, one upper-case checksum and name per entry, then any SFV comment lines
 * and the entries whose files are absent. The second test covers files that cannot be read as a
 * list. There the note goes to standard error, standard output stays empty, and the exit code is
 * 2. Each test builds its own ConfigEnvironment and TempDir, so no run sees another's files.
 */
#include "support/CliRun.h"
#include "support/ConfigEnvironment.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <sys/wait.h>

TEST(ShowCommand, PrintsLayoutEntriesCommentsAndMissingFiles)
{
    ConfigEnvironment environment;
    TempDir dir;
    // The copied tree supplies the lists of the first and third case. The second list is written
    // here so that its comment block and its missing entry are known.
    std::filesystem::copy(std::string(QUORVANE_SOURCE_DIR) + "/tests/data/checksumfiles/tools", dir.Path(),
                          std::filesystem::copy_options::recursive);
    dir.Write("with comment.sfv",
              ";!SFV_COMMENT_START\r\nfirst\r\n;!SFV_COMMENT_END\r\nalpha.txt 9f606eec\r\ngone.bin 00000000\r\n");
    struct Case {
        const char* arguments;
        const char* output;
    } const cases[] = {
        {"show rhash.sfv", "SFV\n9F606EEC alpha.txt\nB0C0DF2A Name With Spaces.bin\n"},
        {"show 'with comment.sfv'", "SFV\n9F606EEC alpha.txt\n00000000 gone.bin\ncomment: first\nmissing: gone.bin\n"},
        {"show sub/../md5sum-tree.md5",
         "MD5 V4\n9F9F90DBE3E5EE1218C86B8839DB1995 ./alpha.txt\n6BF72583B020F1AA8B1C47D1CBECE9F4 ./sub/deep.dat\n"},
    };
    for (const Case& c : cases) {
        const CliRun run = RunCli(dir.Path(), c.arguments);
        EXPECT_EQ(run.ExitCode, 0) << c.arguments;
        EXPECT_EQ(run.Output, c.output) << c.arguments;
    }
}

TEST(ShowCommand, UnreadableFileGivesItsNoteAndExitCodeTwo)
{
    ConfigEnvironment environment;
    TempDir dir;
    dir.Write("notes.txt", "nothing to see here\n");
    struct Case {
        const char* arguments;
        const char* note;
    } const cases[] = {
        {"show notes.txt", "Error : The specified file is either not a valid SFV/MD5 file or a not supported one\n"},
        {"show gone.sfv", "Error : You do not have the required permission to access this SFV/MD5 file\n"},
    };
    for (const Case& c : cases) {
        // The order of the redirections matters: standard error first joins the captured output,
        // then standard output is discarded, so Output holds only the note.
        const CliRun run = RunCli(dir.Path(), std::string(c.arguments) + " 2>&1 >/dev/null");
        EXPECT_EQ(run.ExitCode, 2) << c.arguments;
        EXPECT_TRUE(run.Output.ends_with(c.note)) << run.Output;
        // Run again without redirection to confirm that nothing at all reaches standard output on
        // these failures.
        EXPECT_EQ(RunCli(dir.Path(), c.arguments).Output, "") << c.arguments;
    }
}
