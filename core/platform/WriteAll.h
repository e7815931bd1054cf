#pragma once

#include <string_view>

// Writes all of `data` to the descriptor, going on after partial writes and interruptions;
// false (errno set) when the system refuses.
bool WriteAll(int fd, std::string_view data);
