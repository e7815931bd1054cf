#include "cli/CommandLine.h"

#include "cli/Commands.h"

#include <algorithm>
#include <cstring>

#include <getopt.h>

namespace {

// getopt_long gives a long option's row as this number plus its index, above every character.
constexpr int kRowBase = 0x1000;

enum class Stop { AtEnd, AtFirstOperand };

std::vector<const CliOption*> OptionsOf(OptionPlace place, const char* command = nullptr)
{
    std::vector<const CliOption*> options;
    for (const CliOption& option : CliOptions())
        if (option.Place == place && (!command || std::strcmp(option.Command, command) == 0))
            options.push_back(&option);
    return options;
}

// Reads `args` against `options` in the order given. Operands are kept in their place among the
// options, so that whatever comes first counts first, as the user wrote it.
CliLine Read(const std::vector<const CliOption*>& options, const std::vector<std::string>& args, Stop stop)
{
    std::vector<option> longOptions;
    // "+": stop at the first operand; "-": hand out operands in their place; ":": tell a missing
    // value apart from an unknown option.
    std::string shortOptions = stop == Stop::AtFirstOperand ? "+:" : "-:";
    for (std::size_t row = 0; row < options.size(); ++row) {
        const CliOption& option = *options[row];
        longOptions.push_back(
            {option.Name, option.Value ? required_argument : no_argument, nullptr, kRowBase + static_cast<int>(row)});
        if (option.Short != 0) shortOptions += std::string(1, option.Short) + (option.Value ? ":" : "");
    }
    longOptions.push_back({nullptr, 0, nullptr, 0});

    // getopt_long takes the first argument for the program's name.
    std::vector<std::string> words{"quorvane-cli"};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const int argc = static_cast<int>(words.size());

    CliLine line;
    optind = 0; // a fresh start of the reading, also after an earlier one
    opterr = 0; // the commands word their own complaints
    while (true) {
        const int at = optind == 0 ? 1 : optind;
        const int found = getopt_long(argc, argv.data(), shortOptions.c_str(), longOptions.data(), nullptr);
        if (found == -1) break;
        const std::string spelled = at < argc ? words[static_cast<std::size_t>(at)] : std::string();
        if (found == 1) {
            line.Items.push_back({nullptr, optarg, optarg});
            continue;
        }
        if (found == '?' || found == ':') {
            line.Refused = spelled;
            return line;
        }
        const CliOption* option = found >= kRowBase
                                      ? options[static_cast<std::size_t>(found - kRowBase)]
                                      : *std::find_if(options.begin(), options.end(),
                                                      [found](const CliOption* row) { return row->Short == found; });
        if (option->Place == OptionPlace::Anywhere) {
            line.Anywhere.push_back(option->Id);
            continue;
        }
        line.Items.push_back({option, option->Value ? optarg : "", spelled});
    }
    // The program's part ends at the command name; what follows "--" is no option.
    const auto rest = words.begin() + std::min(optind, argc);
    if (stop == Stop::AtFirstOperand) {
        line.Rest.assign(rest, words.end());
        return line;
    }
    for (auto word = rest; word != words.end(); ++word) line.Items.push_back({nullptr, *word, *word});
    return line;
}

std::string Label(const CliOption& option)
{
    return std::string("--") + option.Name + (option.Value ? std::string(" ") + option.Value : std::string());
}

// The options of `listed` that have help lines, one below the other, their texts in one column
// that fits the longest of `measured` (listed or not), so that the column stays where it is
// whichever options a help lists.
std::string OptionList(const std::vector<const CliOption*>& listed, const std::vector<const CliOption*>& measured,
                       std::size_t indent)
{
    std::size_t width = 0;
    for (const CliOption* option : measured) width = std::max(width, Label(*option).size());
    width += 2;
    std::string text;
    for (const CliOption* option : listed) {
        if (!option->Help) continue;
        std::string label = Label(*option);
        label.resize(width, ' ');
        std::string_view help = option->Help;
        bool first = true;
        while (true) {
            const std::size_t end = help.find('\n');
            text += std::string(indent, ' ') + (first ? label : std::string(width, ' '));
            text += std::string(help.substr(0, end)) + "\n";
            if (end == std::string_view::npos) break;
            help.remove_prefix(end + 1);
            first = false;
        }
    }
    return text;
}

} // namespace

bool CliLine::Holds(OptionId id) const
{
    return std::find(Anywhere.begin(), Anywhere.end(), id) != Anywhere.end();
}

CliLine ReadProgramLine(const std::vector<std::string>& args)
{
    std::vector<const CliOption*> options = OptionsOf(OptionPlace::BeforeCommand);
    const std::vector<const CliOption*> anywhere = OptionsOf(OptionPlace::Anywhere);
    options.insert(options.end(), anywhere.begin(), anywhere.end());
    return Read(options, args, Stop::AtFirstOperand);
}

CliLine ReadCommandLine(const CliCommand& command, const std::vector<std::string>& args)
{
    std::vector<const CliOption*> options = OptionsOf(OptionPlace::Command, command.Name);
    const std::vector<const CliOption*> anywhere = OptionsOf(OptionPlace::Anywhere);
    options.insert(options.end(), anywhere.begin(), anywhere.end());
    CliLine line = Read(options, args, Stop::AtEnd);
    line.Command = &command;
    return line;
}

std::optional<std::size_t> ReadingThreadsOf(const std::string& value)
{
    if (value.empty() || value.size() > 3 || value.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const std::size_t threads = std::stoul(value);
    if (threads < 1 || threads > kMostReadingThreads) return std::nullopt;
    return threads;
}

std::string ProgramHelp()
{
    const std::string indent = "       ";
    std::vector<std::string> usages;
    const std::vector<const CliOption*> before = OptionsOf(OptionPlace::BeforeCommand);
    for (const CliOption* option : before) usages.push_back(Label(*option));
    for (const CliCommand& command : CliCommands()) usages.push_back(command.Usage);
    std::string text;
    for (const std::string& usage : usages)
        text += (text.empty() ? "Usage: " : indent) + "quorvane-cli " + usage + "\n";

    const std::vector<const CliOption*> anywhere = OptionsOf(OptionPlace::Anywhere);
    std::vector<const CliOption*> measured = before;
    measured.insert(measured.end(), anywhere.begin(), anywhere.end());
    text += std::string(anywhere.size() == 1 ? "Option" : "Options") + ", anywhere on the line:\n";
    return text + OptionList(anywhere, measured, indent.size());
}

std::string CommandHelp(const CliCommand& command)
{
    const std::vector<const CliOption*> options = OptionsOf(OptionPlace::Command, command.Name);
    return command.HelpBefore + OptionList(options, options, 2) + command.HelpAfter;
}
