#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The figures of a job's progress as a person reads them, the same in the window and on the
// command line. Amounts use decimal units, as transfer rates are given: "512 B", "1.5 kB",
// "12.3 MB", "4.7 GB"; rates add "/s". `decimalSeparator` stands between the whole and the
// decimal, whatever the process's locale.
std::string ByteAmountText(std::int64_t bytes, std::string_view decimalSeparator = ".");
std::string RateText(double bytesPerSecond, std::string_view decimalSeparator = ".");
// "0:42", "12:05", "1:02:03".
std::string DurationText(std::int64_t seconds);
