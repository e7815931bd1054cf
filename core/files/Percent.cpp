#include "files/Percent.h"

#include <cmath>
#include <limits>

std::int64_t Percent(std::int64_t current, std::int64_t total)
{
    const double onePercent = static_cast<double>(total) / 100;
    if (onePercent == 0) return 0;
    // nearbyint rounds in the default mode: to nearest, halves to even.
    const double value = std::nearbyint(static_cast<double>(current) / onePercent);
    constexpr double limit = 0x1p63; // the first value past the range
    if (value >= limit) return std::numeric_limits<std::int64_t>::max();
    if (value <= -limit) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}
