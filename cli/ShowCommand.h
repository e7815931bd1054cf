#pragma once

#include <string>
#include <vector>

struct Program;

// quorvane-cli show FILE: the checksum file as the program reads it.
int RunShowCommand(Program& program, const std::vector<std::string>& args);
