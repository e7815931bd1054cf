#pragma once

#include <cstdint>

class UiHost;

// Waits at least `milliseconds` on a monotonic clock while the user interface keeps handling
// its events; gives back the milliseconds that passed.
std::uint32_t WaitMs(UiHost& host, std::uint32_t milliseconds);
