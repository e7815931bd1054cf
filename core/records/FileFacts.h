#pragma once

#include <cstdint>
#include <string>

// What the windows and files show about one path.
struct FileFacts {
    std::string SizeText = "0"; // by the file-size setting
    std::int64_t Size = 0;      // bytes
    bool Exists = false;
    std::string DateText = "??.??.??"; // by the date-format setting
    std::string TimeText = "00:00:00";
    std::string FullName; // the path examined, without a leading "file://"
    bool IsDirectory = false;
    bool IsSfv = false; // the lower-case extension is ".sfv"
};
