#include "cli/Commands.h"
#include "cli/HashCommand.h"
#include "cli/InfoCommand.h"
#include "cli/ShowCommand.h"

// Each command lives in a file of its own and is listed here.

const std::vector<CliCommand>& CliCommands()
{
    static const std::vector<CliCommand> commands{
        {"hash", "hash --crc32|--md5 FILE...   (the checksum of each file; exit 1 when one cannot be read)",
         RunHashCommand},
        {"info", "info PATH...   (file facts and access tests; exit 1 when a path does not exist)", RunInfoCommand},
        {"show", "show FILE      (the layout, entries, comments and missing files of a checksum file)", RunShowCommand},
    };
    return commands;
}
