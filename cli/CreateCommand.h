#pragma once

#include "records/ChecksumLayoutKind.h"

#include <string>

struct CliLine;
struct Program;

// quorvane-cli create --type sfv|md5v1|md5v2|md5v3|md5v4 [--name FILE] [--replace|--import]
// [--comment-file FILE] DIR: the single-folder create job (md5v4: the whole tree).
int RunCreateCommand(Program& program, const CliLine& line);

// The layout of a --type value; None for an unknown one.
ChecksumLayout LayoutOfTypeOption(const std::string& type);
