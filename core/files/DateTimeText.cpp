/*
 * Builds date and time texts from a local moment in the layouts of the date-format setting, and
 * fills a DateTimeParts record. FillDateTimeParts takes the moment as given and needs no clock.
 * GetCurrentDateTime adds the current moment and the configured layout, and shows the user an
 * error for a wrong kind.
 */
#include "files/DateTimeText.h"

#include "host/UiHost.h"
#include "settings/ConfigStore.h"

namespace {

std::string TwoDigits(int value)
{
    std::string text = std::to_string(value);
    // Pads a single digit only: 7 gives "07", while 2011 stays "2011" and -5 stays "-5".
    return text.size() == 1 ? "0" + text : text;
}

void SetParts(DateTimeParts& parts, int part1, int part2, int part3, int part4)
{
    parts.Part1 = static_cast<std::uint16_t>(part1);
    parts.Part2 = static_cast<std::uint16_t>(part2);
    parts.Part3 = static_cast<std::uint16_t>(part3);
    parts.Part4 = static_cast<std::uint16_t>(part4);
    parts.Part1Text = TwoDigits(part1);
    parts.Part2Text = TwoDigits(part2);
    parts.Part3Text = TwoDigits(part3);
    parts.Part4Text = TwoDigits(part4);
}

} // namespace

std::optional<std::string> DateLayoutText(DateFormat dateFormat, int year, int month, int day)
{
    const std::string y = TwoDigits(year);
    const std::string m = TwoDigits(month);
    const std::string d = TwoDigits(day);
    switch (dateFormat) {
    case DateFormat::DayMonthYear: return d + "." + m + "." + y;
    case DateFormat::MonthDayYear: return m + "/" + d + "/" + y;
    case DateFormat::YearMonthDay: return y + "-" + m + "-" + d;
    default: return std::nullopt;
    }
}

std::string TimeLayoutText(int hour, int minute, int second)
{
    return TwoDigits(hour) + ":" + TwoDigits(minute) + ":" + TwoDigits(second);
}

bool FillDateTimeParts(int kind, DateFormat dateFormat, const LocalDateTime& now, DateTimeParts& parts)
{
    if (kind != kDateTimeDate && kind != kDateTimeTime && kind != kDateTimeBoth) return false;
    if (kind != kDateTimeDate) {
        // Hundredths come from milliseconds by integer division: 987 ms gives 98.
        SetParts(parts, now.Hour, now.Minute, now.Second, now.Millisecond / 10);
        parts.TimeText = parts.Part1Text + ":" + parts.Part2Text + ":" + parts.Part3Text;
    }
    if (kind != kDateTimeTime) {
        // For kind 3 this runs second, so the numbers and part texts end up holding the date,
        // while TimeText keeps the time.
        SetParts(parts, now.Year, now.Month, now.Day, now.DayOfWeek);
        // An unknown layout leaves DateText as it was.
        if (auto date = DateLayoutText(dateFormat, now.Year, now.Month, now.Day)) parts.DateText = *date;
    }
    return true;
}

DateFormat ReadDateFormatSetting(ConfigStore& config)
{
    return config.Get<DateFormat>(Setting::DateFormat);
}

void GetCurrentDateTime(ConfigStore& config, int kind, DateTimeParts& parts)
{
    if (kind != kDateTimeDate && kind != kDateTimeTime && kind != kDateTimeBoth) {
        config.Host().ShowError("Wrong Paramter for GetCurrentDateTime Call");
        return;
    }
    // A time alone needs no date layout, so the setting is not read for it.
    const DateFormat dateFormat = kind == kDateTimeTime ? DateFormat::DayMonthYear : ReadDateFormatSetting(config);
    FillDateTimeParts(kind, dateFormat, CurrentLocalDateTime(), parts);
}
