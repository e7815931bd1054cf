#pragma once

#include <cstdint>
#include <string>

struct CliLine;
struct Program;

// quorvane-cli create --type sfv|md5v1|md5v2|md5v3|md5v4 [--name FILE] [--replace|--import]
// [--comment-file FILE] DIR: the single-folder create job (md5v4: the whole tree).
int RunCreateCommand(Program& program, const CliLine& line);

// The layout code of a --type value; 0 for an unknown one.
std::uint8_t LayoutOfTypeOption(const std::string& type);
