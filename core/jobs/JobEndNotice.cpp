/*
 * Decides the desktop notice: a job of exactly 10,000 ms gets none.
 */
#include "jobs/JobEndNotice.h"

bool JobEndWorthNotice(std::chrono::milliseconds ran, bool windowActive)
{
    return !windowActive && ran > kJobEndNoticeAfter;
}
