/*
 * The command line program's entry point. It loads the settings and message texts and reads the
 * options before the command name. It then hands the rest of the arguments to the command found by
 * that name and returns its exit code.
 */
#include "cli/CliHost.h"
#include "cli/Commands.h"
#include "program/Program.h"

#include <iostream>

namespace {

int UnknownCommand(const std::string& name)
{
    std::cerr << "Unknown command: " << name << "\n" << ProgramHelp();
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    CliHost host;
    Program program(host);
    // Like the desktop program, every command starts with the start-up load.
    LoadSettingsAtStartup(program.Config, program.Lang, program.Startup);
    program.Messages.FillMessageTexts(program.Lang);

    // argv[0] is the program's own name, so only what follows it is read.
    const CliLine programLine = ReadProgramLine(std::vector<std::string>(argv + 1, argv + argc));
    for (const CliItem& item : programLine.Items) {
        if (item.Option->Id == OptionId::Help) {
            std::cout << ProgramHelp();
            return 0;
        }
        if (item.Option->Id == OptionId::Version) {
            std::cout << "Quorvane " << QUORVANE_VERSION << std::endl;
            return 0;
        }
    }
    if (!programLine.Refused.empty()) return UnknownCommand(programLine.Refused);
    // With no command name, the help goes to standard error and the exit status is 2, as for an
    // unknown command.
    if (programLine.Rest.empty()) {
        std::cerr << ProgramHelp();
        return 2;
    }
    const CliCommand* command = FindCommand(programLine.Rest.front());
    if (!command) return UnknownCommand(programLine.Rest.front());
    const CliLine line =
        ReadCommandLine(*command, std::vector<std::string>(programLine.Rest.begin() + 1, programLine.Rest.end()));
    // Job commands raise their events through program.Sounds, which stays muted unless asked.
    const bool sounds = programLine.Holds(OptionId::Sounds) || line.Holds(OptionId::Sounds);
    if (sounds) program.Sounds.LoadSoundEvents();
    program.Sounds.Muted = !sounds;
    return command->Run(program, line);
}
