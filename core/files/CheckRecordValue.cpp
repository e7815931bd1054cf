/*
 * Writes and reads the value of a check record's file line, and decides whether a line still
 * vouches for a file. VerifiedValue writes "ok" with a size and two times, or "ok recent".
 * RecordedStateOf parses that back strictly, and CheckRecordMoment turns the record's stored date
 * parts into a local moment. VouchesFor combines these with the file's current state. Parsing
 * rejects rather than guesses: an extra word, a sign or a wrong digit count makes a line one that
 * holds no state.
 */
#include "files/CheckRecordValue.h"

#include <charconv>
#include <cstdio>
#include <vector>

namespace {

constexpr std::string_view kVerified = "ok";
constexpr std::string_view kRecent = "ok recent";
constexpr std::time_t kSettleSeconds = 60;
// 27 hours: the 26 hours between the zones furthest apart, plus a repeated summer-time hour.
constexpr std::time_t kDateUncertainty = 27 * 60 * 60;

// Seconds, a dot and nine digits of nanoseconds. Written for every file a job vouches for, so
// without the formatted output's machinery.
std::string TimeText(const timespec& time)
{
    std::string text = std::to_string(static_cast<long long>(time.tv_sec)) + ".";
    // An out-of-range nanosecond field falls back to printf, so it still prints; ReadTime later
    // refuses that text, either for its '-' or for having more than nine digits.
    if (time.tv_nsec < 0 || time.tv_nsec > 999'999'999) {
        char nanoseconds[24];
        std::snprintf(nanoseconds, sizeof nanoseconds, "%09ld", static_cast<long>(time.tv_nsec));
        return text + nanoseconds;
    }
    char digits[16];
    char* end = std::to_chars(digits, digits + sizeof digits, static_cast<long>(time.tv_nsec)).ptr;
    // Left-pads to nine digits: 5000 nanoseconds gives "000005000".
    text.append(9 - static_cast<std::size_t>(end - digits), '0');
    return text.append(digits, static_cast<std::size_t>(end - digits));
}

std::vector<std::string_view> Words(std::string_view text)
{
    std::vector<std::string_view> words;
    while (!text.empty()) {
        // Splits on each single space, so two spaces in a row yield an empty word, and the extra
        // word fails the count check of RecordedStateOf.
        const std::size_t space = text.find(' ');
        words.push_back(text.substr(0, space));
        text = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
    }
    return words;
}

template <typename Number> bool ReadNumber(std::string_view text, Number& number)
{
    if (text.empty()) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be the number: "12x" or an out-of-range value fails.
    return error == std::errc() && end == text.data() + text.size();
}

bool ReadTime(std::string_view text, timespec& time)
{
    const std::size_t dot = text.find('.');
    // Exactly nine fraction digits are required, so "1700000000.5" is refused.
    if (dot == std::string_view::npos || text.size() - dot - 1 != 9) return false;
    long long seconds = 0;
    long nanoseconds = 0;
    const std::string_view fraction = text.substr(dot + 1);
    // from_chars accepts a leading '-' for signed types, so the fraction's sign is refused here;
    // the seconds alone may be negative.
    if (fraction.front() == '-' || !ReadNumber(text.substr(0, dot), seconds) || !ReadNumber(fraction, nanoseconds))
        return false;
    time.tv_sec = static_cast<std::time_t>(seconds);
    time.tv_nsec = nanoseconds;
    return true;
}

bool SameTime(const timespec& a, const timespec& b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// A part of the date of so many decimal digits (any number for 0), within the bounds.
bool DatePart(std::string_view text, std::size_t digits, int low, int high, int& value)
{
    // Signs are refused before from_chars, which would take a '-'; a digit count of 0 lets the
    // year be of any length.
    if ((digits != 0 && text.size() != digits) || text.empty() || text.starts_with('-') || text.starts_with('+'))
        return false;
    return ReadNumber(text, value) && value >= low && value <= high;
}

} // namespace

std::string VerifiedValue(const std::optional<FileState>& settledState)
{
    if (!settledState) return std::string(kRecent);
    return std::string(kVerified) + " " + std::to_string(settledState->Size) + " " + TimeText(settledState->Modified) +
           " " + TimeText(settledState->Changed);
}

bool IsSettled(const FileState& state, const timespec& jobBegan)
{
    // Whole seconds, strictly more than 60 before the job: with the job at 1000 s, a file modified
    // at 939 s is settled and one modified at 940 s is not.
    return state.Modified.tv_sec < jobBegan.tv_sec - kSettleSeconds;
}

std::optional<RecordedState> RecordedStateOf(std::string_view value)
{
    const std::vector<std::string_view> words = Words(value);
    RecordedState state;
    // Exactly four words: "ok", a size without a sign, then two times, each with nine fraction
    // digits.
    if (words.size() != 4 || words[0] != kVerified || words[1].starts_with('-') || !ReadNumber(words[1], state.Size) ||
        !ReadTime(words[2], state.Modified) || !ReadTime(words[3], state.Changed))
        return std::nullopt;
    return state;
}

bool IsOwnVerifiedValue(std::string_view value)
{
    return value == kRecent || RecordedStateOf(value).has_value();
}

std::optional<std::time_t> CheckRecordMoment(const CheckRecordInfo& record)
{
    std::tm parts{};
    const std::string& time = record.Time;
    if (!DatePart(record.Year, 0, 1970, 9999, parts.tm_year) || !DatePart(record.Month, 2, 1, 12, parts.tm_mon) ||
        !DatePart(record.Day, 2, 1, 31, parts.tm_mday) || time.size() != 8 || time[2] != ':' || time[5] != ':' ||
        !DatePart(std::string_view(time).substr(0, 2), 2, 0, 23, parts.tm_hour) ||
        !DatePart(std::string_view(time).substr(3, 2), 2, 0, 59, parts.tm_min) ||
        !DatePart(std::string_view(time).substr(6, 2), 2, 0, 59, parts.tm_sec))
        return std::nullopt;
    // std::tm counts years from 1900 and months from 0; a tm_isdst of -1 lets mktime decide on
    // summer time for the local zone.
    parts.tm_year -= 1900;
    parts.tm_mon -= 1;
    parts.tm_isdst = -1;
    const std::time_t moment = std::mktime(&parts);
    if (moment == static_cast<std::time_t>(-1)) return std::nullopt;
    return moment;
}

bool VouchesFor(std::string_view value, const FileState& now, std::optional<std::time_t> recordMoment, bool ownLines)
{
    // "-1" and "ok recent" never vouch, whatever the record's date.
    if (value == kNotVerifiedValue || value == kRecent) return false;
    // A line with a state vouches only when the size and both times are equal to the nanosecond;
    // the record's date plays no part.
    if (const auto recorded = RecordedStateOf(value))
        return recorded->Size == now.Size && SameTime(recorded->Modified, now.Modified) &&
               SameTime(recorded->Changed, now.Changed);
    // A stateless line vouches only in a record without own lines and with a readable date.
    // Example: for a date at moment 200000, the file must have been modified before 102800.
    return !ownLines && recordMoment && now.Modified.tv_sec < *recordMoment - kDateUncertainty;
}
