#pragma once

#include "records/RunRecords.h"

#include <string>
#include <string_view>

class MessageTexts;

// What went wrong in a job, in one line and in the order of the statistic ("1 file failed,
// 2 files missing."); empty when every entry came out right. Skipped files count: they were
// not checked.
std::string SummaryProblems(const RunCounters& counters, const MessageTexts& texts);

// The note of the Task Complete page. `note` is the page's note as its texts give it (the
// success line, a line break, a line about the statistic): it stands as it is when every entry
// came out right; otherwise its first line gives way to SummaryProblems, so that a failure is
// never reported as a success.
std::string SummaryNote(const RunCounters& counters, const MessageTexts& texts, std::string_view note);
