#pragma once

#include <ctime>

// A moment of the local calendar, as the date and time texts are made from it.
struct LocalDateTime {
    int Year = 0;
    int Month = 0;     // 1 to 12
    int Day = 0;       // 1 to 31
    int DayOfWeek = 0; // 0 Sunday
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
    int Millisecond = 0;
};

// The local date and time now.
LocalDateTime CurrentLocalDateTime();

// A file time as a DOS date-time stamp sees it: local time with the seconds rounded down to
// even. False for moments the stamp cannot hold (before 1980, after 2107).
bool DosLocalTime(std::time_t time, LocalDateTime& result);
