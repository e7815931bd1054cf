#include "cli/Commands.h"

#include "base/Text.h"
#include "support/CliRun.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

namespace {

// The long options a text names: "--" and a name of letters, digits and hyphens.
std::set<std::string> LongOptionsIn(const std::string& text)
{
    std::set<std::string> options;
    std::size_t at = 0;
    while ((at = text.find("--", at)) != std::string::npos) {
        std::size_t end = at + 2;
        while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '-')) ++end;
        if (end > at + 2 && std::isalnum(static_cast<unsigned char>(text[at + 2])))
            options.insert(text.substr(at, end - at));
        at = end;
    }
    return options;
}

// The manual page tells of the options that the program's help and the commands' helps tell of,
// no more and no fewer, and of every command. The page is read as the build wrote it, with its
// minus signs ("\-") read as the hyphens one types.
TEST(ManPage, NamesTheOptionsAndCommandsOfTheHelp)
{
    TempDir folder;
    const CliRun help = RunCli(folder.Path(), "--help 2>/dev/null");
    ASSERT_EQ(help.ExitCode, 0);
    std::set<std::string> helpOptions = LongOptionsIn(help.Output);
    for (const CliCommand& command : CliCommands()) {
        // A command that takes no --help answers with its usage on standard error.
        const CliRun run = RunCli(folder.Path(), std::string(command.Name) + " --help 2>&1");
        EXPECT_NE(run.Output.find(std::string("Usage: quorvane-cli ") + command.Name), std::string::npos)
            << command.Name;
        helpOptions.merge(LongOptionsIn(run.Output));
    }

    const std::string page = ReplaceAll(ReadFileText(QUORVANE_CLI_MAN_PAGE), "\\-", "-");
    ASSERT_FALSE(page.empty());
    EXPECT_EQ(LongOptionsIn(page), helpOptions);
    for (const CliCommand& command : CliCommands())
        EXPECT_NE(page.find(std::string(".SS ") + command.Name + "\n"), std::string::npos) << command.Name;
}

// Both pages are well-formed for groff: no unknown macro or escape, nothing it has to guess.
TEST(ManPage, PagesRenderWithoutWarnings)
{
    TempDir folder;
    if (RunShell(folder.Path(), "command -v groff").ExitCode != 0) GTEST_SKIP() << "groff is not installed";
    for (const char* page : {QUORVANE_CLI_MAN_PAGE, QUORVANE_APP_MAN_PAGE}) {
        SCOPED_TRACE(page);
        const CliRun run = RunShell(folder.Path(), std::string("groff -man -Tutf8 -ww -z '") + page + "' 2>&1");
        EXPECT_EQ(run.ExitCode, 0);
        EXPECT_EQ(run.Output, "");
    }
}

} // namespace
