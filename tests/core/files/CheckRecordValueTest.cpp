/*
 * Checks how a good result is written into a record line and when such a line vouches for the file
 * now on disk. VerifiedValue writes "ok" with the size, modification time and change time to the
 * nanosecond, or "ok recent" when it gets no state. RecordedStateOf parses those fields back, and
 * IsSettled decides whether a state is old enough to record. VouchesFor compares a line with the
 * current state. For a bare older-style value it uses the record's date from CheckRecordMoment
 * instead.
 */
#include "files/CheckRecordValue.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Only size and times are set, and the change time is always a whole second.
FileState StateOf(std::int64_t size, std::time_t modified, long modifiedNs, std::time_t changed)
{
    FileState state;
    state.Size = size;
    state.Modified = {modified, modifiedNs};
    state.Changed = {changed, 0};
    return state;
}

// Size, nanoseconds and change time are all distinct, so a field written into the wrong place
// would show up.
const FileState kRead = StateOf(6, 1700000000, 123456789, 1700000100);

} // namespace

TEST(CheckRecordValue, AGoodFileIsWrittenWithItsStateOnceSettled)
{
    // Nanoseconds are padded to nine digits, so a change time of 0 ns is written as ".000000000".
    EXPECT_EQ(VerifiedValue(kRead), "ok 6 1700000000.123456789 1700000100.000000000");
    EXPECT_EQ(VerifiedValue(std::nullopt), "ok recent");
    const auto recorded = RecordedStateOf(VerifiedValue(kRead));
    ASSERT_TRUE(recorded);
    EXPECT_EQ(recorded->Size, 6);
    EXPECT_EQ(recorded->Modified.tv_nsec, 123456789);
    EXPECT_EQ(recorded->Changed.tv_sec, 1700000100);

    // Settled: changed more than a minute before the job began.
    const timespec began = {1700000000 + 60, 0};
    // Changed is 0 in these states, so the modification time decides. 1700000000.999999999 is
    // 61.000000001 s before a start at +62, so it is settled. Exactly 60 s before a start at +60
    // is not.
    EXPECT_TRUE(IsSettled(StateOf(6, 1700000000, 999999999, 0), {1700000000 + 62, 0}));
    EXPECT_FALSE(IsSettled(StateOf(6, 1700000000, 0, 0), began));
    EXPECT_FALSE(IsSettled(StateOf(6, 1700000000 + 100, 0, 0), began)); // changed during the job
}

TEST(CheckRecordValue, ALineSpeaksOnlyForTheFileAsItWasRead)
{
    CheckRecordInfo date;
    date.Year = "2012";
    date.Month = "03";
    date.Day = "05";
    date.Time = "09:04:07";
    const std::optional<std::time_t> moment = CheckRecordMoment(date);
    ASSERT_TRUE(moment);
    // A bare line vouches for a file modified 28 h before the record's moment but not for one
    // modified 1 h before.
    const std::time_t dayBefore = *moment - 28 * 3600;
    const std::time_t hourBefore = *moment - 3600;

    const std::string stated = VerifiedValue(kRead);
    FileState sameSecond = kRead;
    // One nanosecond later, still within the same second, yet the recorded state no longer
    // matches.
    sameSecond.Modified.tv_nsec += 1;
    FileState copiedBack = kRead; // new bytes, the old modification time given back
    // Only the change time moves; size and modification time stay as recorded.
    copiedBack.Changed.tv_sec += 5;
    FileState grown = kRead;
    grown.Size += 1;

    struct Case {
        const char* what;
        std::string value;
        FileState now;
        std::optional<std::time_t> recordMoment;
        bool ownLines;
        bool vouches;
    } const cases[] = {
        {"unchanged", stated, kRead, std::nullopt, true, true},
        {"modified within the same second", stated, sameSecond, moment, true, false},
        {"written anew, its time given back", stated, copiedBack, moment, true, false},
        {"another size", stated, grown, moment, true, false},
        {"not verified", "-1", kRead, moment, false, false},
        {"good but too fresh to vouch", "ok recent", kRead, moment, true, false},
        {"an older writer's line, file older than the date", "ok", StateOf(6, dayBefore, 0, 0), moment, false, true},
        {"any value but -1, as older writers read it", "yes", StateOf(6, dayBefore, 0, 0), moment, false, true},
        {"an older writer's line, file modified after the date", "ok", StateOf(6, *moment + 1, 0, 0), moment, false,
         false},
        {"an older writer's line, file modified in the same second", "ok", StateOf(6, *moment, 0, 0), moment, false,
         false},
        {"an older writer's line, file modified within the zones' spread", "ok", StateOf(6, hourBefore, 0, 0), moment,
         false, false},
        {"an older writer's line, record without a date", "ok", StateOf(6, dayBefore, 0, 0), std::nullopt, false,
         false},
        {"an older writer's line in a record this program marked", "ok", StateOf(6, dayBefore, 0, 0), moment, true,
         false},
        {"a state cut short", "ok 6 1700000000.123456789", kRead, std::nullopt, true, false},
    };
    // ownLines marks a record this program wrote with states. Then a bare "ok" no longer vouches,
    // even for an old file. "ok recent" and a value cut short never vouch.
    for (const Case& c : cases) EXPECT_EQ(VouchesFor(c.value, c.now, c.recordMoment, c.ownLines), c.vouches) << c.what;
}

TEST(CheckRecordValue, OnlyAWholeDateIsAMoment)
{
    struct Case {
        const char* year;
        const char* month;
        const char* day;
        const char* time;
        bool moment;
    } const cases[] = {
        {"2012", "03", "05", "09:04:07", true},   {"-1", "-1", "-1", "-1", false},
        {"2012", "3", "05", "09:04:07", false},   {"2012", "13", "05", "09:04:07", false},
        {"2012", "03", "05", "9:04:07", false},   {"2012", "03", "05", "09:04:61", false},
        {"+2012", "03", "05", "09:04:07", false},
    };
    // A moment needs exactly four unsigned year digits, two-digit month and day, "hh:mm:ss", and
    // every field within its range.
    for (const Case& c : cases) {
        CheckRecordInfo date;
        date.Year = c.year;
        date.Month = c.month;
        date.Day = c.day;
        date.Time = c.time;
        EXPECT_EQ(CheckRecordMoment(date).has_value(), c.moment)
            << c.year << "-" << c.month << "-" << c.day << " " << c.time;
    }
}
