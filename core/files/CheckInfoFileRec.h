#pragma once

#include "settings/SettingChoices.h"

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

// The date parts as the date-format setting lays them out: "DD.MM.YY", "MM/DD/YY" or
// "YY-MM-DD"; nothing for any other setting. The parts are used as stored.
std::optional<std::string> CheckInfoDateText(DateFormat dateFormat, const TCheckInfoFileRec& record);
