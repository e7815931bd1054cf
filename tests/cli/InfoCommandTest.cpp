/*
 * Runs the CLI's info command on folders, files and missing paths and compares the facts it prints
 * for each: name, folder, existence, kind, size, date, time and access rights, with a blank line
 * between paths. A file's modification time is set through mktime and utimensat so its date and
 * time lines are known in advance, and bare names are checked to print exactly as their ./ forms
 * do.
 */
#include "support/CliRun.h"
#include "support/ConfigEnvironment.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>

TEST(InfoCommand, PrintsFactsOfEachPath)
{
    ConfigEnvironment environment; // the program makes its default configuration here
    TempDir dir;
    ASSERT_EQ(::mkdir((dir / "sub").c_str(), 0755), 0);
    // 1536 bytes are expected to print as 1.5 KiB, since 1536 / 1024 = 1.5.
    const std::string file = dir.Write("a.sfv", std::string(1536, 'x'));
    std::tm moment{};
    moment.tm_year = 2012 - 1900;
    // tm_mon counts from 0, so 2 prints as month 03; tm_isdst = -1 lets mktime decide whether
    // daylight saving applies, so the printed local time matches the fields set here.
    moment.tm_mon = 2;
    moment.tm_mday = 5;
    moment.tm_hour = 9;
    moment.tm_min = 5;
    moment.tm_sec = 3;
    moment.tm_isdst = -1;
    // The first element is the access time and the second the modification time; both get the same
    // value.
    const timespec times[2] = {{std::mktime(&moment), 0}, {std::mktime(&moment), 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);

    // "sub" is entered by its change-into test; the relative paths after it must still be
    // found from the starting folder.
    const CliRun run = RunCli(dir.Path(), "info sub ./a.sfv");
    EXPECT_EQ(run.ExitCode, 0);
    // The folder prints a size of 0.0 Byte, an unknown date and a zero time; the file's seconds
    // are expected as 02 although 03 were set.
    EXPECT_EQ(run.Output, "name: sub\n"
                          "folder: ./\n"
                          "exists: True\n"
                          "directory: True\n"
                          "size:     0.0 Byte\n"
                          "date: ??.??.??\n"
                          "time: 00:00:00\n"
                          "kind: 2\n"
                          "readable: True\n"
                          "writable: True\n"
                          "enterable: True\n"
                          "\n"
                          "name: a.sfv\n"
                          "folder: ./\n"
                          "exists: True\n"
                          "directory: False\n"
                          "size:     1.5 KiB\n"
                          "date: 05.03.2012\n"
                          "time: 09:05:02\n"
                          "kind: 20\n"
                          "readable: True\n"
                          "writable: True\n"
                          "enterable: False\n");
    // Reading the facts must leave the file's content unchanged.
    EXPECT_EQ(ReadFileText(file), std::string(1536, 'x'));
}

// A bare relative name lies in the current folder: it is shown as its "./" form is.
TEST(InfoCommand, BareNamesAreShownInTheCurrentFolder)
{
    ConfigEnvironment environment;
    TempDir dir;
    dir.Write("a", "x");
    ASSERT_EQ(::mkdir((dir / "sub").c_str(), 0755), 0);
    // Each bare name, including one that does not exist, must print ./ as its folder and give
    // output equal to its ./ form.
    const struct {
        const char* Bare;
        const char* Lines; // the first two
    } cases[] = {
        {"a", "name: a\nfolder: ./\n"},
        {"sub", "name: sub\nfolder: ./\n"},
        {"gone", "name: gone\nfolder: ./\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Bare);
        const CliRun bare = RunCli(dir.Path(), std::string("info ") + c.Bare);
        EXPECT_EQ(bare.Output.substr(0, std::string(c.Lines).size()), c.Lines) << bare.Output;
        EXPECT_EQ(bare.Output, RunCli(dir.Path(), std::string("info ./") + c.Bare).Output);
    }
}

TEST(InfoCommand, MissingPathGivesExitCodeOne)
{
    ConfigEnvironment environment;
    TempDir dir;
    // An absolute missing path shows its absolute folder with a trailing slash and exists: False;
    // the . after it is still reported, and the exit code is 1. With no path at all it is 2.
    const CliRun run = RunCli(dir.Path(), "info '" + dir.Path() + "/gone.md5' .");
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_NE(run.Output.find("name: gone.md5\nfolder: " + dir.Path() + "/\nexists: False\n"), std::string::npos)
        << run.Output;
    EXPECT_NE(
        run.Output.find(
            "kind: 20\nreadable: False\nwritable: False\nenterable: False\n\nname: .\nfolder: ./\nexists: True\n"),
        std::string::npos)
        << run.Output;
    EXPECT_EQ(RunCli(dir.Path(), "info").ExitCode, 2);
}
