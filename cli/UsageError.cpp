/*
 * Prints usage errors for the commands and turns a bad --jobs value into one, so each command
 * refuses arguments with the same message form and exit status 2.
 */
#include "cli/UsageError.h"

#include "cli/CommandLine.h"

#include <iostream>

int UsageError(const CliLine& line, const std::string& problem)
{
    if (!problem.empty()) std::cerr << "quorvane-cli " << line.Command->Name << ": " << problem << "\n";
    std::cerr << CommandHelp(*line.Command);
    return 2;
}

bool ReadJobsOption(const CliLine& line, const CliItem& item, std::optional<std::size_t>& threads)
{
    threads = ReadingThreadsOf(item.Value);
    if (threads) return true;
    UsageError(line, "--jobs takes a number of threads from 1 to " + std::to_string(kMostReadingThreads));
    return false;
}
