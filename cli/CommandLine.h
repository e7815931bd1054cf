#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

struct Program;

// Where an option may stand on the command line.
enum class OptionPlace {
    BeforeCommand, // before the command name only
    Anywhere,      // before or after the command name, among the command's arguments too
    Command,       // after the name of its command
};

// What an option stands for; the commands act on these.
enum class OptionId {
    Help,
    Version,
    Sounds,
    Crc32,
    Md5,
    Type,
    Name,
    Replace,
    Import,
    CommentFile,
    Quick,
    Full,
    Jobs,
    Sha1,
    Sha256,
    Sha512,
    Blake2b,
    Tag,
    IgnoreMissing,
    Report,
    Quiet,
    Every,
};

// One option of the command line. The options' table (CliOptions in cli/Commands.h) is where the
// reading and the help both come from.
struct CliOption {
    OptionPlace Place;
    const char* Command; // the command that takes it, for OptionPlace::Command
    OptionId Id;
    const char* Name;  // the long form, without "--"
    char Short;        // the one-letter form, or 0
    const char* Value; // what its value is called in the help ("FILE"); nullptr when it takes none
    const char* Help;  // its lines in the help, "\n" between them; nullptr: the synopsis names it
};

// One argument as read: an option of the table with its value, or an operand.
struct CliItem {
    const CliOption* Option = nullptr; // nullptr for an operand
    std::string Value;                 // the option's value, or the operand
    std::string Spelled;               // the argument as written
};

struct CliCommand;

// A part of the command line as read, in the order given.
struct CliLine {
    const CliCommand* Command = nullptr; // the command it was read for; none for the program's part
    std::vector<CliItem> Items;          // its options and operands, but for the options taken anywhere
    std::vector<OptionId> Anywhere;      // the options taken anywhere that it holds
    // The first argument that is no option of its place, or an option that lacks its value, as
    // written; empty when every argument was read. Items stops before it.
    std::string Refused;
    // The program's part ends at the command name: the name and what follows.
    std::vector<std::string> Rest;

    bool Holds(OptionId id) const;
};

// One command: its line in the program's help, its own help around its list of options, and
// what it runs. The start-up load has run before a command starts.
struct CliCommand {
    const char* Name;
    const char* Usage;
    const char* HelpBefore;
    const char* HelpAfter;
    int (*Run)(Program& program, const CliLine& line);
};

// The options before the command name (the arguments after the program's name); stops at the
// command name, which begins Rest.
CliLine ReadProgramLine(const std::vector<std::string>& args);
// The arguments after the command name.
CliLine ReadCommandLine(const CliCommand& command, const std::vector<std::string>& args);

// The value of --jobs, the number of threads that read files: a whole number from 1 to
// kMostReadingThreads; none for anything else.
inline constexpr std::size_t kMostReadingThreads = 256;
std::optional<std::size_t> ReadingThreadsOf(const std::string& value);

// The program's help and a command's help, with their lists of options made from the table.
std::string ProgramHelp();
std::string CommandHelp(const CliCommand& command);
