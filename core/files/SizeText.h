#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// A byte count with one decimal and a unit of powers of 1024 (" Byte", " KiB", " MiB",
// " GiB", " TiB"), `decimalSeparator` between the whole and the decimal whatever the process's
// locale, padded on the left so that the columns of a list line up: "    1.5 KiB",
// "  10.0 MiB", " 700.0 MiB" is not padded.
std::string FormatSize(std::int64_t bytes, std::string_view decimalSeparator = ".");
