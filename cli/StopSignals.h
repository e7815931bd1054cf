#pragma once

#include <chrono>

// SIGINT and SIGTERM, caught while a command runs until it is stopped (a repeated verify): the
// signal is only noted, and the command ends at its next step, after the file it reads.
class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // The signal that came, or 0.
    static int Received();
    // Waits `duration`; false when a stop signal came first.
    static bool Wait(std::chrono::milliseconds duration);
};
