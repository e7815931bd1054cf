#pragma once

#include <chrono>

// A job shorter than this is watched to its end; a longer one may have been left to run.
inline constexpr std::chrono::milliseconds kJobEndNoticeAfter{10'000};

// Whether the end of a job is told on the desktop: it ran longer than kJobEndNoticeAfter and the
// main window is not the one the user works in, so the Task Complete page goes unseen.
bool JobEndWorthNotice(std::chrono::milliseconds ran, bool windowActive);
