#include "cli/Commands.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace {

// True when `text` names the option: "--name" not followed by more of a name.
bool Names(const std::string& text, const std::string& option)
{
    for (std::size_t at = text.find(option); at != std::string::npos; at = text.find(option, at + 1)) {
        const std::size_t end = at + option.size();
        if (end == text.size() || (!std::isalnum(static_cast<unsigned char>(text[end])) && text[end] != '-'))
            return true;
    }
    return false;
}

// Whatever a user may give is named in the help of its place: the program's help for the
// options before or around the command name, the command's help for the command's options
// (but --help, which is how one gets there).
TEST(CommandLine, EveryOptionOfTheTableIsNamedInItsHelp)
{
    for (const CliOption& option : CliOptions()) {
        const std::string name = std::string("--") + option.Name;
        SCOPED_TRACE(std::string(option.Command ? option.Command : "(program)") + " " + name);
        if (option.Place != OptionPlace::Command) {
            EXPECT_TRUE(Names(ProgramHelp(), name));
            continue;
        }
        const CliCommand* command = FindCommand(option.Command);
        ASSERT_NE(command, nullptr);
        if (option.Id == OptionId::Help) continue;
        EXPECT_TRUE(Names(CommandHelp(*command), name));
    }
    for (const CliCommand& command : CliCommands()) EXPECT_TRUE(Names(ProgramHelp(), command.Name)) << command.Name;
}

// The command's arguments are read in the order given: an option taken anywhere is noted
// wherever it stands, "--" ends the options, and the reading stops at the first argument the
// command does not take, keeping what came before.
TEST(CommandLine, CommandArgumentsAreReadInTheirOrder)
{
    const CliCommand& create = *FindCommand("create");
    const CliLine line = ReadCommandLine(create, {"--type", "sfv", "data", "--sounds", "--", "--name"});
    EXPECT_TRUE(line.Holds(OptionId::Sounds));
    EXPECT_TRUE(line.Refused.empty());
    ASSERT_EQ(line.Items.size(), 3u);
    EXPECT_EQ(line.Items[0].Option->Id, OptionId::Type);
    EXPECT_EQ(line.Items[0].Value, "sfv");
    EXPECT_EQ(line.Items[1].Option, nullptr);
    EXPECT_EQ(line.Items[1].Value, "data");
    EXPECT_EQ(line.Items[2].Option, nullptr);
    EXPECT_EQ(line.Items[2].Value, "--name");

    struct Case {
        std::vector<std::string> args;
        std::string refused;
        std::size_t itemsBefore;
    };
    for (const Case& c : {Case{{"--help", "--bogus"}, "--bogus", 1}, Case{{"--bogus", "--help"}, "--bogus", 0},
                          Case{{"data", "--type"}, "--type", 1}, Case{{"--replace=yes"}, "--replace=yes", 0},
                          Case{{"--quick"}, "--quick", 0}}) {
        SCOPED_TRACE(c.refused);
        const CliLine refused = ReadCommandLine(create, c.args);
        EXPECT_EQ(refused.Refused, c.refused);
        EXPECT_EQ(refused.Items.size(), c.itemsBefore);
    }
}

// The program's options stop at the command name; what follows is the command's.
TEST(CommandLine, ProgramOptionsEndAtTheCommandName)
{
    const CliLine line = ReadProgramLine({"--sounds", "verify", "--version", "list.sfv"});
    EXPECT_TRUE(line.Holds(OptionId::Sounds));
    EXPECT_TRUE(line.Items.empty());
    EXPECT_EQ(line.Rest, (std::vector<std::string>{"verify", "--version", "list.sfv"}));
    EXPECT_EQ(ReadProgramLine({"--frob", "verify"}).Refused, "--frob");
}

// --jobs takes a whole number of threads from 1 to the limit, nothing else.
TEST(CommandLine, JobsTakeANumberOfThreads)
{
    EXPECT_EQ(ReadingThreadsOf("1"), 1u);
    EXPECT_EQ(ReadingThreadsOf("16"), 16u);
    EXPECT_EQ(ReadingThreadsOf(std::to_string(kMostReadingThreads)), kMostReadingThreads);
    for (const std::string refused : {"0", "", "x", "2x", "-1", "+2", " 2", "1.5", "257", "99999999999999999999"})
        EXPECT_EQ(ReadingThreadsOf(refused), std::nullopt) << refused;
}

} // namespace
