/*
 * Formats byte amounts, rates and durations for display. ByteAmountText and RateText share
 * AmountText, which scales by 1000 from kB up to PB and keeps one decimal. DurationText prints
 * minutes and seconds, and adds hours only when there is at least one.
 */
#include "jobs/ProgressFigures.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace {

std::string AmountText(double amount, std::string_view decimalSeparator)
{
    static constexpr std::array<const char*, 5> kUnits = {"kB", "MB", "GB", "TB", "PB"};
    // Written as a negated test so that NaN, which fails every comparison, is also clamped to 0
    // along with negative values.
    if (!(amount >= 0)) amount = 0;
    // Whole bytes need no unit scaling: 512 gives "512 B".
    if (amount < 1000) return std::to_string(static_cast<std::int64_t>(amount)) + " B";
    std::size_t unit = 0;
    amount /= 1000;
    // 999.96 kB would print as "1000.0 kB".
    while (amount >= 999.95 && unit + 1 < kUnits.size()) {
        amount /= 1000;
        ++unit;
    }
    // Tenths counted whole, so that no locale puts its own separator in.
    const auto tenths = static_cast<std::int64_t>(std::llround(amount * 10));
    // For example, 1500 bytes is 1.5 kB, which gives 15 tenths and prints "1.5 kB". 999950 bytes
    // passes the 999.95 limit, is scaled on to MB, and prints "1.0 MB".
    return std::to_string(tenths / 10) + std::string(decimalSeparator) + std::to_string(tenths % 10) + " " +
           kUnits[unit];
}

} // namespace

std::string ByteAmountText(std::int64_t bytes, std::string_view decimalSeparator)
{
    return AmountText(static_cast<double>(bytes), decimalSeparator);
}

std::string RateText(double bytesPerSecond, std::string_view decimalSeparator)
{
    return AmountText(bytesPerSecond, decimalSeparator) + "/s";
}

std::string DurationText(std::int64_t seconds)
{
    // A negative value prints as "0:00".
    if (seconds < 0) seconds = 0;
    const std::int64_t hours = seconds / 3600;
    const auto minutes = static_cast<int>(seconds / 60 % 60);
    const auto rest = static_cast<int>(seconds % 60);
    char text[48];
    // For example, 3723 seconds gives 1 hour, 2 minutes and 3 seconds, which prints "1:02:03".
    if (hours > 0) std::snprintf(text, sizeof text, "%lld:%02d:%02d", static_cast<long long>(hours), minutes, rest);
    else std::snprintf(text, sizeof text, "%d:%02d", minutes, rest);
    return text;
}
