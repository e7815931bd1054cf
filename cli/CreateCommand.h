#pragma once

#include "checksumfile/ListTypeOptions.h"

#include <string>

struct CliLine;
struct Program;

// quorvane-cli create --type sfv|md5v1|md5v2|md5v3|md5v4|sha1|sha256|sha512|blake2b [--tag]
// [--name FILE] [--replace|--import]
// [--comment-file FILE] DIR: the single-folder create job (md5v4: the whole tree).
int RunCreateCommand(Program& program, const CliLine& line);

// The --type values, for the usage messages.
inline constexpr const char* kTypeValues = "sfv|md5v1|md5v2|md5v3|md5v4|sha1|sha256|sha512|blake2b";
