#pragma once

#include <string>

// Takes note of the folder the command was started in; call once, before any job runs.
void RememberStartFolder();

// A relative path made full against the folder the command was started in (the current
// folder when none was noted); without a trailing delimiter.
std::string CliFullPath(const std::string& path);
