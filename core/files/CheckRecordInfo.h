#pragma once

#include "settings/SettingChoices.h"

#include <optional>
#include <string>

// A folder's check record as read from or written to its ".checkinfo" file.
struct CheckRecordInfo {
    std::string Year = "-1";
    std::string Month = "-1";
    std::string Day = "-1";
    std::string DateText; // the three parts in the date-format setting's layout
    std::string Time = "-1";
    bool Verified = false;
};

// The date parts as the date-format setting lays them out: "DD.MM.YY", "MM/DD/YY" or
// "YY-MM-DD"; nothing for any other setting. The parts are used as stored.
std::optional<std::string> CheckRecordDateText(DateFormat dateFormat, const CheckRecordInfo& record);
