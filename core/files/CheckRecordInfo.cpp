/*
 * Joins the record's stored date parts with the separator of the chosen layout; the parts are not
 * checked, so the defaults of "-1" are joined as they are.
 */
#include "files/CheckRecordInfo.h"

std::optional<std::string> CheckRecordDateText(DateFormat dateFormat, const CheckRecordInfo& record)
{
    switch (dateFormat) {
    case DateFormat::DayMonthYear: return record.Day + "." + record.Month + "." + record.Year;
    case DateFormat::MonthDayYear: return record.Month + "/" + record.Day + "/" + record.Year;
    case DateFormat::YearMonthDay: return record.Year + "-" + record.Month + "-" + record.Day;
    default: return std::nullopt;
    }
}
