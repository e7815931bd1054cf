#pragma once

#include "cli/CommandLine.h"

#include <string_view>
#include <vector>

// The command line's tables: every option, with the commands that take it, and every command.
// Each command lives in a file of its own and is listed here.
const std::vector<CliOption>& CliOptions();
const std::vector<CliCommand>& CliCommands();
const CliCommand* FindCommand(std::string_view name);
