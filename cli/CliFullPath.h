#pragma once

#include <string>

// A relative path made full against the current folder; without a trailing delimiter.
std::string CliFullPath(const std::string& path);
