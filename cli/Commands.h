#pragma once

#include <string>
#include <vector>

struct Program;

// One command of quorvane-cli: its name, a one-line usage and what it runs.
// The start-up load has run before a command starts.
struct CliCommand {
    const char* Name;
    const char* Usage;
    int (*Run)(Program& program, const std::vector<std::string>& args);
};

const std::vector<CliCommand>& CliCommands();
