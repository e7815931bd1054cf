#pragma once

#include <optional>
#include <string>

// A folder's check record as read from or written to its ".checkinfo" file.
struct TCheckInfoFileRec {
    std::string Date_YY = "-1";
    std::string Date_MM = "-1";
    std::string Date_DD = "-1";
    std::string DateText; // the three parts in the date-format setting's layout
    std::string Time = "-1";
    bool Scanresult = false;
};

// The date parts as the date-format setting lays them out: 0 "DD.MM.YY", 1 "MM/DD/YY",
// 2 "YY-MM-DD"; nothing for any other setting. The parts are used as stored.
std::optional<std::string> CheckInfoDateText(long long dateFormat, const TCheckInfoFileRec& record);
