#include "cli/Commands.h"
#include "cli/HashCommand.h"
#include "cli/InfoCommand.h"

// Each command lives in a file of its own and is listed here.

const std::vector<CliCommand>& CliCommands()
{
    static const std::vector<CliCommand> commands{
        {"hash", "hash --crc32|--md5 FILE...   (the checksum of each file; exit 1 when one cannot be read)",
         RunHashCommand},
        {"info", "info PATH...   (file facts and access tests; exit 1 when a path does not exist)", RunInfoCommand},
    };
    return commands;
}
