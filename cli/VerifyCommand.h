#pragma once

struct CliLine;
struct Program;

// quorvane-cli verify [--quick|--full] FILE...: the single-folder verify job over each
// checksum file. Exit 0 when every entry is correct, 1 when one is wrong, missing or
// unreadable, 2 when a checksum file cannot be read or the arguments are wrong.
int RunVerifyCommand(Program& program, const CliLine& line);
