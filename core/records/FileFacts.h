#pragma once

#include <cstdint>
#include <string>

// What a size, date and time show until they are known, or when they cannot be formed.
inline constexpr const char* kSizeTextPlaceholder = "0";
inline constexpr const char* kDateTextPlaceholder = "??.??.??";
inline constexpr const char* kTimeTextPlaceholder = "00:00:00";

// What the windows and files show about one path.
struct FileFacts {
    std::string SizeText = kSizeTextPlaceholder; // by the file-size setting
    std::int64_t Size = 0;                       // bytes
    bool Exists = false;
    std::string DateText = kDateTextPlaceholder; // by the date-format setting
    std::string TimeText = kTimeTextPlaceholder;
    std::string FullName; // the path examined, without a leading "file://"
    bool IsDirectory = false;
    bool IsSfv = false; // the lower-case extension is ".sfv"
};
