/*
 * Formats a byte count with the largest unit it reaches. The checks run in ascending order, so the
 * last threshold passed decides. For example, 1536 gives 1.5 and " KiB".
 */
#include "files/SizeText.h"

#include <charconv>

std::string FormatSize(std::int64_t bytes, std::string_view decimalSeparator)
{
    double value = static_cast<double>(bytes);
    const char* unit = " Byte";
    if (bytes >= 1024) {
        value = static_cast<double>(bytes) / 1024;
        unit = " KiB";
    }
    if (bytes >= 0x100000) {
        value = static_cast<double>(bytes) / 1024 / 1024;
        unit = " MiB";
    }
    if (bytes >= 0x40000000) {
        value = static_cast<double>(bytes) / 1024 / 1024 / 1024;
        unit = " GiB";
    }
    if (bytes >= (std::int64_t{1} << 40)) {
        value = static_cast<double>(bytes) / 1024 / 1024 / 1024 / 1024;
        unit = " TiB";
    }
    char buffer[64];
    // Fixed notation with precision 1 always writes a ".", so the find below always succeeds and
    // the given separator replaces it.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 1);
    const std::string number(buffer, result.ptr);
    // Three characters get four spaces, as one and two do not occur with a decimal.
    std::size_t padding = 0;
    // For example, "1.5" gets four spaces ("    1.5 KiB") and "10.0" gets two ("  10.0 MiB"). Five
    // or more characters get none.
    switch (number.size()) {
    case 1: padding = 5; break;
    case 2: padding = 4; break;
    case 3: padding = 4; break;
    case 4: padding = 2; break;
    default: break;
    }
    const std::size_t point = number.find('.');
    return std::string(padding, ' ') + number.substr(0, point) + std::string(decimalSeparator) +
           number.substr(point + 1) + unit;
}
