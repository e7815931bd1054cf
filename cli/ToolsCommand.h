#pragma once

struct CliLine;
struct Program;

// quorvane-cli tools verify|create|missing ...: the Tools tasks over whole directory trees.
int RunToolsCommand(Program& program, const CliLine& line);
