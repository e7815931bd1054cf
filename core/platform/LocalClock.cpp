/*
 * Turns system time into local calendar parts with localtime_r: the current moment with its
 * milliseconds, and a file time in the form a DOS stamp can hold.
 */
#include "platform/LocalClock.h"

#include <chrono>

namespace {

bool ToLocal(std::time_t time, LocalDateTime& result)
{
    std::tm parts{};
    if (!::localtime_r(&time, &parts)) return false;
    result.Year = parts.tm_year + 1900;
    result.Month = parts.tm_mon + 1;
    result.Day = parts.tm_mday;
    result.DayOfWeek = parts.tm_wday;
    result.Hour = parts.tm_hour;
    result.Minute = parts.tm_min;
    result.Second = parts.tm_sec;
    // Set to 0 here; CurrentLocalDateTime fills in the milliseconds afterwards.
    result.Millisecond = 0;
    return true;
}

} // namespace

LocalDateTime CurrentLocalDateTime()
{
    const auto now = std::chrono::system_clock::now();
    const auto sinceEpoch = now.time_since_epoch();
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch);
    LocalDateTime result;
    ToLocal(static_cast<std::time_t>(seconds.count()), result);
    // The fraction left over after whole seconds, in 0 to 999.
    result.Millisecond =
        static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch - seconds).count());
    return result;
}

bool DosLocalTime(std::time_t time, LocalDateTime& result)
{
    LocalDateTime local;
    if (!ToLocal(time, local)) return false;
    // The DOS stamp's year field counts 0 to 127 from 1980.
    if (local.Year < 1980 || local.Year > 2107) return false;
    // Leap seconds (60) cannot be stored either; the stamp's field holds 0 to 29 two-second steps.
    local.Second = (local.Second > 59 ? 58 : local.Second) & ~1;
    result = local;
    return true;
}
