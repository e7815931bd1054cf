#pragma once

#include "records/ChecksumLayoutKind.h"
#include "records/HashKind.h"

#include <string>

struct CliLine;
struct Program;

// quorvane-cli create --type sfv|md5v1|md5v2|md5v3|md5v4|sha1|sha256|sha512|blake2b [--tag]
// [--name FILE] [--replace|--import]
// [--comment-file FILE] DIR: the single-folder create job (md5v4: the whole tree).
int RunCreateCommand(Program& program, const CliLine& line);

// The layout of a --type value; None for an unknown one.
ChecksumLayout LayoutOfTypeOption(const std::string& type);

// What a --type value (with --tag or without) writes: the layout and the digest of a list
// that is not SFV. The layout is None for an unknown value, and for --tag with a type that
// has no tag lines.
struct ListType {
    ChecksumLayout Layout = ChecksumLayout::None;
    HashKind Digest = HashKind::Md5;
};
ListType ListTypeOfOptions(const std::string& type, bool tagged);

// The --type values, for the usage messages.
inline constexpr const char* kTypeValues = "sfv|md5v1|md5v2|md5v3|md5v4|sha1|sha256|sha512|blake2b";
