/*
 * Checks the formatters that turn byte counts, rates and second counts into text: decimal units in
 * steps of 1000 with one decimal place and the given decimal separator, and negative inputs shown
 * as zero.
 */
#include "jobs/ProgressFigures.h"

#include <gtest/gtest.h>

namespace {

TEST(ProgressFigures, AmountsAndRatesInDecimalUnits)
{
    // 999949 gives "999.9 kB" but 999999 gives "1.0 MB", so the unit is chosen after rounding to
    // one decimal place; plain bytes show no decimals.
    const struct {
        double bytes;
        const char* separator;
        const char* amount;
    } cases[] = {
        {0, ".", "0 B"},           {999, ".", "999 B"},     {1000, ".", "1.0 kB"},      {1549, ".", "1.5 kB"},
        {999949, ".", "999.9 kB"}, {999999, ".", "1.0 MB"}, {12345678, ",", "12,3 MB"}, {4.7e9, ".", "4.7 GB"},
        {2.5e12, ".", "2.5 TB"},   {-5, ".", "0 B"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        // The rate text is the same amount text with "/s" appended.
        EXPECT_EQ(RateText(c.bytes, c.separator), std::string(c.amount) + "/s");
        EXPECT_EQ(ByteAmountText(static_cast<std::int64_t>(c.bytes), c.separator), c.amount);
    }
}

TEST(ProgressFigures, DurationsInMinutesAndHours)
{
    // Under an hour the text is m:ss; from one hour on it is h:mm:ss with no limit on hours, e.g.
    // 3723 seconds gives 1:02:03.
    const struct {
        std::int64_t seconds;
        const char* text;
    } cases[] = {
        {0, "0:00"},     {42, "0:42"},      {60, "1:00"}, {725, "12:05"},
        {3599, "59:59"}, {3723, "1:02:03"}, {-3, "0:00"}, {100 * 3600, "100:00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(DurationText(c.seconds), c.text) << c.seconds;
}

} // namespace
