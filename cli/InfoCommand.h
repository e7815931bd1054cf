#pragma once

struct CliLine;
struct Program;

// quorvane-cli info PATH...: the file facts and access tests of each path.
int RunInfoCommand(Program& program, const CliLine& line);
