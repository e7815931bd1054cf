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
}

} // namespace

int main(int argc, char** argv)
{
    CliHost host;
    Program program(host);
    // Like the desktop program, every command starts with the start-up load.
    LoadSettingsAtStartup(program.Config, program.Lang, program.Startup);

    if (argc < 2 || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
        PrintUsage(argc < 2 ? std::cerr : std::cout);
        return argc < 2 ? 2 : 0;
    }
    if (std::strcmp(argv[1], "--version") == 0) {
        std::cout << "Quorvane " << QUORVANE_VERSION << std::endl;
        return 0;
    }
    for (const CliCommand& command : CliCommands()) {
        if (std::strcmp(argv[1], command.Name) == 0)
            return command.Run(program, std::vector<std::string>(argv + 2, argv + argc));
    }
    std::cerr << "Unknown command: " << argv[1] << "\n";
    PrintUsage(std::cerr);
    return 2;
}
