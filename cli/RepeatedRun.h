#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

struct Program;

// The longest pause --every takes: a year, in seconds.
inline constexpr long long kLongestRepeatInterval = 365LL * 24 * 60 * 60;

// The value of --every: whole seconds from 1 to kLongestRepeatInterval; none for anything else.
std::optional<long long> RepeatIntervalOf(const std::string& value);

// Runs `run` at once and then again `pause` after each run has ended, as the window's timer
// does, until SIGINT or SIGTERM: the timer's log lines go to standard error. `run` gives its exit
// code, or none when a stop signal ended it early. Returns the exit code of the last run that
// ended, or 128 plus the signal's number when none did.
int RunRepeatedly(Program& program, std::chrono::seconds pause, const std::function<std::optional<int>()>& run);
