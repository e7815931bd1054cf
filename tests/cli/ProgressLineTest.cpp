/*
 * Checks that quorvane-cli draws its progress line only when writing to a terminal. The fixture
 * writes two identical files and a list naming both. RunCliOnTerminal forks the program under a
 * pseudo-terminal and collects all it writes there until the child closes its side. The test
 * compares that output with a quiet run and a run whose standard error goes into a pipe.
 */
#include "support/CliRun.h"
#include "support/ConfigEnvironment.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <regex>
#include <string>
#include <vector>

#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// What quorvane-cli wrote to a terminal (standard output and error both), run in `folder`.
CliRun RunCliOnTerminal(const std::string& folder, const std::vector<std::string>& arguments)
{
    // If forkpty fails, run is returned as it was built, with nothing read.
    CliRun run;
    int terminal = -1;
    winsize size{};
    size.ws_row = 24;
    size.ws_col = 200;
    const pid_t child = ::forkpty(&terminal, nullptr, nullptr, &size);
    if (child < 0) return run;
    if (child == 0) {
        // Exit code 127 marks a child that could not enter the folder or start the program.
        if (::chdir(folder.c_str()) != 0) ::_exit(127);
        std::vector<char*> argv;
        std::string program = QUORVANE_BIN_DIR "/quorvane-cli";
        argv.push_back(program.data());
        // The arguments are copied because execv takes non-const char pointers, and data() on a
        // const string gives only const ones.
        std::vector<std::string> copies = arguments;
        for (std::string& argument : copies) argv.push_back(argument.data());
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    char buffer[4096];
    while (true) {
        const ssize_t count = ::read(terminal, buffer, sizeof buffer);
        if (count > 0) run.Output.append(buffer, static_cast<std::size_t>(count));
        else if (count < 0 && errno == EINTR) continue;
        else break; // EIO once the program has ended and closed its side
    }
    ::close(terminal);
    int status = 0;
    // ExitCode is set only when the child exited normally, not when a signal ended it.
    if (::waitpid(child, &status, 0) == child && WIFEXITED(status)) run.ExitCode = WEXITSTATUS(status);
    return run;
}

class ProgressLine : public ::testing::Test {
protected:
    ProgressLine()
    {
        Dir().Write("a.txt", "hello\n");
        Dir().Write("b.txt", "hello\n");
        // Both lines carry the same checksum because both files hold the same six bytes, which
        // make the 12 B the pattern expects.
        Dir().Write("list.sfv", "a.txt 363A3020\r\nb.txt 363A3020\r\n");
    }
    const TempDir& Dir() const { return env.Dir(); }
    ConfigEnvironment env;
};

// The line opens with a carriage return and erase-to-end-of-line, then shows percent, files done
// of 2, bytes of 12, an optional rate and time left, and the file being read.
const std::regex kProgressLine(
    R"(\r\x1b\[K\[\d+%\] \d+/2 files, \d+ B of 12 B(, [0-9.]+ [kMGT]?B/s)?(, \d+:\d\d left)?  [ab]\.txt)");

// On a terminal the progress line counts files and bytes of the whole job and is cleared at
// the end; --quiet leaves it out.
TEST_F(ProgressLine, DrawnOnATerminalOnly)
{
    const CliRun shown = RunCliOnTerminal(Dir().Path(), {"verify", "--full", "list.sfv"});
    EXPECT_EQ(shown.ExitCode, 0) << shown.Output;
    EXPECT_TRUE(std::regex_search(shown.Output, kProgressLine)) << shown.Output;
    EXPECT_NE(shown.Output.find("a.txt: OK"), std::string::npos) << shown.Output;

    const CliRun quiet = RunCliOnTerminal(Dir().Path(), {"verify", "--full", "--quiet", "list.sfv"});
    EXPECT_EQ(quiet.ExitCode, 0) << quiet.Output;
    EXPECT_EQ(quiet.Output.find("files, "), std::string::npos) << quiet.Output;
    EXPECT_EQ(quiet.Output.find("\x1b[K"), std::string::npos) << quiet.Output;

    // Standard error into a pipe.
    const CliRun piped = RunCli(Dir().Path(), "verify --full list.sfv 2>&1");
    EXPECT_EQ(piped.ExitCode, 0) << piped.Output;
    EXPECT_NE(piped.Output.find("a.txt: OK"), std::string::npos) << piped.Output;
    EXPECT_EQ(piped.Output.find("files, "), std::string::npos) << piped.Output;
    EXPECT_EQ(piped.Output.find("\x1b[K"), std::string::npos) << piped.Output;
}

} // namespace
