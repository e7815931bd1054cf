#pragma once

#include <cstddef>
#include <optional>
#include <string>

struct CliItem;
struct CliLine;

// Arguments a command cannot take: "quorvane-cli <command>: <problem>" (when there is a
// problem to name) and the command's help on standard error. Returns the exit status, 2.
int UsageError(const CliLine& line, const std::string& problem);

// Reads the value of --jobs into `threads`. A value out of range gets the usage error, and
// false.
bool ReadJobsOption(const CliLine& line, const CliItem& item, std::optional<std::size_t>& threads);
