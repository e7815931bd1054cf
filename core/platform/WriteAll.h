#pragma once

#include <string_view>

// Writes all of `data` to the descriptor, going on after partial writes and interruptions;
// false (errno set) when the system refuses.
bool WriteAll(int fd, std::string_view data);

// What a close would report of the data the file system could not write back yet (network
// and user-space file systems tell it then), asked while the descriptor stays open so that a
// failed write can still be undone: 0 or the errno.
int WriteBackError(int fd);
