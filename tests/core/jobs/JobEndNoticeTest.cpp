/*
 * Checks JobEndWorthNotice against a table of run times and window states. Per the rows, a notice
 * is due only when the window is inactive and the run lasted more than 10,000 ms, so exactly
 * 10,000 ms is not enough.
 */
#include "jobs/JobEndNotice.h"

#include <gtest/gtest.h>

namespace {

using std::chrono::milliseconds;

// One row holds a label for failures, the run time, whether the window was active and the expected
// answer.
struct NoticeCase {
    const char* What;
    milliseconds Ran;
    bool WindowActive;
    bool Told;
};

TEST(JobEndNotice, OnlyALongJobThatEndsBehindTheUsersBackIsTold)
{
    const NoticeCase cases[] = {
        {"long, window in the background", milliseconds(10'001), false, true},
        {"hours, window in the background", milliseconds(3'600'000), false, true},
        {"long, window in front", milliseconds(60'000), true, false},
        {"exactly the threshold", milliseconds(10'000), false, false},
        {"short, window in the background", milliseconds(2'000), false, false},
        {"short, window in front", milliseconds(0), true, false},
    };
    for (const NoticeCase& c : cases) EXPECT_EQ(JobEndWorthNotice(c.Ran, c.WindowActive), c.Told) << c.What;
}

} // namespace
