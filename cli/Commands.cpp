#include "cli/Commands.h"

// Each command lives in a file of its own and is listed here.

const std::vector<CliCommand>& CliCommands()
{
    static const std::vector<CliCommand> commands{
    };
    return commands;
}
