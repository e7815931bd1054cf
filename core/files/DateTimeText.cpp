#include "files/DateTimeText.h"

#include "host/UiHost.h"
#include "settings/ConfigStore.h"

namespace {

std::string TwoDigits(int value)
{
    std::string text = std::to_string(value);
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

std::optional<std::string> DateLayoutText(long long dateFormat, int year, int month, int day)
{
    const std::string y = TwoDigits(year);
    const std::string m = TwoDigits(month);
    const std::string d = TwoDigits(day);
    switch (dateFormat) {
    case 0: return d + "." + m + "." + y;
    case 1: return m + "/" + d + "/" + y;
    case 2: return y + "-" + m + "-" + d;
    default: return std::nullopt;
    }
}

std::string TimeLayoutText(int hour, int minute, int second)
{
    return TwoDigits(hour) + ":" + TwoDigits(minute) + ":" + TwoDigits(second);
}

bool FillDateTimeParts(int kind, long long dateFormat, const LocalDateTime& now, DateTimeParts& parts)
{
    if (kind != kDateTimeDate && kind != kDateTimeTime && kind != kDateTimeBoth) return false;
    if (kind != kDateTimeDate) {
        SetParts(parts, now.Hour, now.Minute, now.Second, now.Millisecond / 10);
        parts.TimeText = parts.Part1Text + ":" + parts.Part2Text + ":" + parts.Part3Text;
    }
    if (kind != kDateTimeTime) {
        SetParts(parts, now.Year, now.Month, now.Day, now.DayOfWeek);
        if (auto date = DateLayoutText(dateFormat, now.Year, now.Month, now.Day)) parts.DateText = *date;
    }
    return true;
}

long long ReadDateFormatSetting(ConfigStore& config)
{
    return config.ReadConfigInteger("DateFormat", "Itemindex");
}

void GetCurrentDateTime(ConfigStore& config, int kind, DateTimeParts& parts)
{
    if (kind != kDateTimeDate && kind != kDateTimeTime && kind != kDateTimeBoth) {
        config.Host().ShowError("Wrong Paramter for GetCurrentDateTime Call");
        return;
    }
    const long long dateFormat = kind == kDateTimeTime ? 0 : ReadDateFormatSetting(config);
    FillDateTimeParts(kind, dateFormat, CurrentLocalDateTime(), parts);
}
