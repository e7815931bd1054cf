#include "files/CheckInfoFileRec.h"

std::optional<std::string> CheckInfoDateText(long long dateFormat, const TCheckInfoFileRec& record)
{
    switch (dateFormat) {
    case 0: return record.Date_DD + "." + record.Date_MM + "." + record.Date_YY;
    case 1: return record.Date_MM + "/" + record.Date_DD + "/" + record.Date_YY;
    case 2: return record.Date_YY + "-" + record.Date_MM + "-" + record.Date_DD;
    default: return std::nullopt;
    }
}
