#pragma once

#include <string>

// A relative path made full against the current folder, which is the folder the command was
// started in (no job changes it); without a trailing delimiter.
std::string CliFullPath(const std::string& path);
