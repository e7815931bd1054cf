/*
 * Lays out a check record's stored date parts as one text, in the order the date-format setting
 * asks for.
 */
#include "files/CheckInfoFileRec.h"

std::optional<std::string> CheckInfoDateText(DateFormat dateFormat, const TCheckInfoFileRec& record)
{
    switch (dateFormat) {
    // A record never verified keeps "-1" in each part, so this layout gives "-1.-1.-1".
    case DateFormat::DayMonthYear: return record.Date_DD + "." + record.Date_MM + "." + record.Date_YY;
    case DateFormat::MonthDayYear: return record.Date_MM + "/" + record.Date_DD + "/" + record.Date_YY;
    case DateFormat::YearMonthDay: return record.Date_YY + "-" + record.Date_MM + "-" + record.Date_DD;
    default: return std::nullopt;
    }
}
