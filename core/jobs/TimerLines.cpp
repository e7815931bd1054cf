/*
 * Builds the timer's two log lines from message texts: the activation line with the date and time,
 * and the run's ending line.
 */
#include "jobs/TimerLines.h"

std::string TimerActivatedLine(const MessageTexts& messages, const DateTimeParts& now)
{
    return messages.Text(Msg::TimerEnabled) + "  " + now.DateText + "  " + now.TimeText;
}

std::string TimerRunEndLine(const MessageTexts& messages, bool cancelled)
{
    return messages.Text(cancelled ? Msg::TimerTaskCanceled : Msg::TimerTaskComplete);
}
