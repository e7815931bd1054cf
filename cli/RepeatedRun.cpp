/*
 * Parses the --every value and runs the repeat loop. RunRepeatedly holds a StopSignals object for
 * its whole span: it calls `run`, logs the timer lines, then sleeps through StopSignals::Wait,
 * which ends early once SIGINT or SIGTERM is noted.
 */
#include "cli/RepeatedRun.h"

#include "cli/StopSignals.h"
#include "files/DateTimeText.h"
#include "jobs/TimerLines.h"
#include "program/Program.h"

#include <charconv>
#include <iostream>

std::optional<long long> RepeatIntervalOf(const std::string& value)
{
    long long seconds = 0;
    const char* end = value.data() + value.size();
    const auto [stop, error] = std::from_chars(value.data(), end, seconds);
    // from_chars takes no leading blank or plus sign, so " 30" fails. "10s" stops before the end
    // and "-5" is below 1, so both fail too. A value too big for long long gives an error code.
    if (value.empty() || error != std::errc() || stop != end || seconds < 1 || seconds > kLongestRepeatInterval)
        return std::nullopt;
    return seconds;
}

int RunRepeatedly(Program& program, std::chrono::seconds pause, const std::function<std::optional<int>()>& run)
{
    const StopSignals signals;
    const MessageTexts& messages = program.Messages;
    std::optional<int> last;
    while (true) {
        std::cerr << messages.Text(Msg::TimerTaskExecuting) << std::endl;
        const std::optional<int> code = run();
        std::cerr << TimerRunEndLine(messages, !code) << std::endl;
        if (!code) break;
        last = code;
        DateTimeParts now;
        GetCurrentDateTime(program.Config, kDateTimeBoth, now);
        std::cerr << TimerActivatedLine(messages, now) << std::endl;
        if (!StopSignals::Wait(pause)) {
            std::cerr << messages.Text(Msg::TimerDisabled) << std::endl;
            break;
        }
    }
    // When no run ended, SIGINT (2) gives 130.
    return last.value_or(128 + StopSignals::Received());
}
