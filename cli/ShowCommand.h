#pragma once

struct CliLine;
struct Program;

// quorvane-cli show FILE: the checksum file as the program reads it.
int RunShowCommand(Program& program, const CliLine& line);
