#pragma once

#include "platform/LocalClock.h"
#include "settings/SettingChoices.h"

#include <cstdint>
#include <optional>
#include <string>

class ConfigStore;

// The date in the layout of the date-format setting: "24.12.2011", "12/24/2011" or
// "2011-12-24"; nothing for any other value.
std::optional<std::string> DateLayoutText(DateFormat dateFormat, int year, int month, int day);
// "09:05:03".
std::string TimeLayoutText(int hour, int minute, int second);

// The parts of the current date or time and the texts made from them.
struct DateTimeParts {
    std::uint16_t Part1 = 0; // year or hour
    std::uint16_t Part2 = 0; // month or minute
    std::uint16_t Part3 = 0; // day or second
    std::uint16_t Part4 = 0; // day of the week (0 Sunday) or hundredths of a second
    std::string Part1Text;   // each part text has at least two digits
    std::string Part2Text;
    std::string Part3Text;
    std::string Part4Text;
    std::string DateText;
    std::string TimeText;
};

inline constexpr int kDateTimeDate = 1;
inline constexpr int kDateTimeTime = 2;
inline constexpr int kDateTimeBoth = 3;

// Fills the record for `kind` (1 date, 2 time, 3 both: the parts then hold the date) from the
// moment given. False, with the record unchanged, for any other kind.
bool FillDateTimeParts(int kind, DateFormat dateFormat, const LocalDateTime& now, DateTimeParts& parts);

// The same for the current moment and the configured date format; a wrong kind shows an error.
void GetCurrentDateTime(ConfigStore& config, int kind, DateTimeParts& parts);

// The configured date format.
DateFormat ReadDateFormatSetting(ConfigStore& config);
