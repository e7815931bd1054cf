#include "cli/CliHost.h"
#include "cli/Commands.h"
#include "program/Program.h"

#include <cstring>
#include <iostream>

namespace {

void PrintUsage(std::ostream& out)
{
    out << "Usage: quorvane-cli --version\n"
           "       quorvane-cli --help\n";
    for (const CliCommand& command : CliCommands()) out << "       quorvane-cli " << command.Usage << "\n";
    out << "Option, before or right after the command name:\n"
           "       --sounds   job commands play the sound events set up for the desktop program\n"
           "                  (without it the command line stays silent)\n";
}

} // namespace

int main(int argc, char** argv)
{
    CliHost host;
    Program program(host);
    // Like the desktop program, every command starts with the start-up load.
    LoadSettingsAtStartup(program.Config, program.Lang, program.Startup);
    program.Messages.FillMessageTexts(program.Lang);

    // "--sounds" may stand before the command name or right after it.
    bool sounds = false;
    while (argc >= 2 && std::strcmp(argv[1], "--sounds") == 0) {
        sounds = true;
        --argc;
        ++argv;
    }

    if (argc < 2 || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
        PrintUsage(argc < 2 ? std::cerr : std::cout);
        return argc < 2 ? 2 : 0;
    }
    if (std::strcmp(argv[1], "--version") == 0) {
        std::cout << "Quorvane " << QUORVANE_VERSION << std::endl;
        return 0;
    }
    for (const CliCommand& command : CliCommands()) {
        if (std::strcmp(argv[1], command.Name) != 0) continue;
        std::vector<std::string> args(argv + 2, argv + argc);
        while (!args.empty() && args.front() == "--sounds") {
            sounds = true;
            args.erase(args.begin());
        }
        // Job commands raise their events through program.Sounds, which stays muted unless asked.
        if (sounds) program.Sounds.LoadSoundEvents();
        else program.Sounds.Muted = true;
        return command.Run(program, args);
    }
    std::cerr << "Unknown command: " << argv[1] << "\n";
    PrintUsage(std::cerr);
    return 2;
}
