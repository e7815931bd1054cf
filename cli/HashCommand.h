#pragma once

struct CliLine;
struct Program;

// quorvane-cli hash --crc32|--md5 FILE...: the checksum of each file, as the program computes it.
int RunHashCommand(Program& program, const CliLine& line);
