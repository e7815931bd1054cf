/*
 * Notes SIGINT and SIGTERM in one process-wide flag while a StopSignals object lives. The
 * constructor clears the flag and installs the handler, and the destructor puts back the handlers
 * saved before. Received and Wait read the flag from anywhere.
 */
#include "cli/StopSignals.h"

#include <csignal>
#include <ctime>

namespace {

volatile std::sig_atomic_t g_received = 0;
struct sigaction g_previousInt {};
struct sigaction g_previousTerm {};

void NoteSignal(int signal)
{
    g_received = signal;
}

} // namespace

StopSignals::StopSignals()
{
    g_received = 0;
    struct sigaction action {};
    action.sa_handler = NoteSignal;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGINT, &action, &g_previousInt);
    ::sigaction(SIGTERM, &action, &g_previousTerm);
}

StopSignals::~StopSignals()
{
    ::sigaction(SIGINT, &g_previousInt, nullptr);
    ::sigaction(SIGTERM, &g_previousTerm, nullptr);
}

int StopSignals::Received()
{
    return g_received;
}

bool StopSignals::Wait(std::chrono::milliseconds duration)
{
    // In short steps, so that a signal that came to another thread is seen soon too.
    constexpr std::chrono::milliseconds kStep{100};
    for (auto left = duration; left.count() > 0 && g_received == 0; left -= kStep) {
        const auto step = left < kStep ? left : kStep;
        // A step is at most 100 ms, so tv_nsec stays below one second: 250 ms waits 100, then 100,
        // then 50.
        const timespec pause{.tv_sec = 0, .tv_nsec = static_cast<long>(step.count()) * 1'000'000};
        ::nanosleep(&pause, nullptr);
    }
    return g_received == 0;
}
