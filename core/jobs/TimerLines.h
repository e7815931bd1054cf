#pragma once

#include "files/DateTimeText.h"
#include "settings/MessageTexts.h"

#include <string>

// The lines the timer of the unattended verifies writes into its log, in the window's log area
// and on the command line alike.

// "Timer activated : ", two blanks, the date, two blanks, the time of `now`.
std::string TimerActivatedLine(const MessageTexts& messages, const DateTimeParts& now);

// How a timed run ended: "Timer verification task complete", or the cancelled line.
std::string TimerRunEndLine(const MessageTexts& messages, bool cancelled);
