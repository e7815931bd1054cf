#pragma once

#include <string>
#include <vector>

struct Program;

// quorvane-cli info PATH...: the file facts and access tests of each path.
int RunInfoCommand(Program& program, const std::vector<std::string>& args);
