#pragma once

#include <string>
#include <vector>

struct Program;

// quorvane-cli tools verify|create|missing ...: the Tools tasks over whole directory trees.
int RunToolsCommand(Program& program, const std::vector<std::string>& args);
