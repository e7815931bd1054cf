#pragma once

#include <string>
#include <vector>

struct Program;

// quorvane-cli hash --crc32|--md5 FILE...: the checksum of each file, as the program computes it.
int RunHashCommand(Program& program, const std::vector<std::string>& args);
