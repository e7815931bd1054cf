#include "engine/WaitMs.h"

#include "host/UiHost.h"

#include <chrono>
#include <thread>

std::uint32_t WaitMs(UiHost& host, std::uint32_t milliseconds)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    const auto wanted = std::chrono::milliseconds(milliseconds);
    while (Clock::now() - start < wanted) {
        host.ProcessEvents();
        // Short naps keep the wait from spinning a core while staying responsive.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}
