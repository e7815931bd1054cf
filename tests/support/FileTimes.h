#pragma once

#include <ctime>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>

// 1 January 2001, 00:00:00 UTC: a time long before any test runs.
inline constexpr std::time_t kLongAgo = 978307200;

// The date section of a check record written on 5 March 2012, long after kLongAgo.
inline constexpr const char* kDated = "[quorvane]\nDate_YY=2012\nDate_MM=03\nDate_DD=05\nTime=09:04:07\nScanresult=1\n";

// Gives the file the modification and access time `seconds` (since 1970, UTC); the system sets
// its change time to now.
inline bool SetModifiedTime(const std::string& path, std::time_t seconds)
{
    const timespec times[2] = {{seconds, 0}, {seconds, 0}};
    return ::utimensat(AT_FDCWD, path.c_str(), times, 0) == 0;
}
