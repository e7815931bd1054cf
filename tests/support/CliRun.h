#pragma once

#include <cstdio>
#include <string>
#include <sys/wait.h>

// What a run of the built command line program printed on standard output, and its exit code.
struct CliRun {
    std::string Output;
    int ExitCode = -1;
};

// Runs a shell command in `folder`; paths here come from mkdtemp and need no quoting beyond
// single quotes.
inline CliRun RunShell(const std::string& folder, const std::string& commandLine)
{
    const std::string command = "cd '" + folder + "' && " + commandLine;
    CliRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.Output.append(buffer, count);
    const int status = ::pclose(pipe);
    if (WIFEXITED(status)) run.ExitCode = WEXITSTATUS(status);
    return run;
}

// Runs quorvane-cli in `folder`. The configuration is wherever XDG_CONFIG_HOME points
// (see ConfigEnvironment).
inline CliRun RunCli(const std::string& folder, const std::string& arguments)
{
    return RunShell(folder, "'" QUORVANE_BIN_DIR "/quorvane-cli' " + arguments);
}
