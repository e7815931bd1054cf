#include "cli/Commands.h"
#include "cli/CreateCommand.h"
#include "cli/HashCommand.h"
#include "cli/InfoCommand.h"
#include "cli/ShowCommand.h"
#include "cli/ToolsCommand.h"
#include "cli/VerifyCommand.h"

// Each command lives in a file of its own and is listed here.

const std::vector<CliCommand>& CliCommands()
{
    static const std::vector<CliCommand> commands{
        {"hash", "hash --crc32|--md5 FILE...   (the checksum of each file; exit 1 when one cannot be read)",
         RunHashCommand},
        {"info", "info PATH...   (file facts and access tests; exit 1 when a path does not exist)", RunInfoCommand},
        {"create", "create --type sfv|md5v1|md5v2|md5v3|md5v4 [--name FILE] [--replace|--import] [--comment-file FILE] DIR", RunCreateCommand},
        {"show", "show FILE      (the layout, entries, comments and missing files of a checksum file)", RunShowCommand},
        {"tools", "tools verify|create|missing ... DIR...   (the Tools tasks over whole trees; tools --help)", RunToolsCommand},
        {"verify", "verify [--quick|--full] FILE...   (exit 0 all correct, 1 wrong/missing/unreadable, 2 unusable)", RunVerifyCommand},
    };
    return commands;
}
