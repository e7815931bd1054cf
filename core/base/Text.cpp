/*
 * Byte-level text helpers: ASCII-only case work, blank and carriage-return trimming, substring
 * replacement, and a cut that keeps UTF-8 characters whole.
 */
#include "base/Text.h"

#include <algorithm>

namespace {

bool IsContinuationByte(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

char AsciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

char AsciiUpper(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

std::string CutText(std::string_view text, std::size_t limit)
{
    if (text.size() <= limit) return std::string(text);
    // A continuation byte right after the cut means a character straddles it: drop that character.
    std::size_t end = limit;
    // A UTF-8 character has at most three continuation bytes. Example: "aé" is 61 C3 A9; with
    // limit 2, text[2] is a continuation byte, so end steps back to 1 and the result is "a".
    for (int step = 0; step < 3 && end > 0 && IsContinuationByte(static_cast<unsigned char>(text[end])); ++step) --end;
    if (IsContinuationByte(static_cast<unsigned char>(text[end]))) end = limit; // not UTF-8: cut bytes
    return std::string(text.substr(0, end));
}

bool EqualsNoCase(std::string_view a, std::string_view b)
{
    // Only A to Z fold; the bytes of non-ASCII letters must match exactly.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

std::string ToUpperAscii(std::string_view text)
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), AsciiUpper);
    return result;
}

std::string ToLowerAscii(std::string_view text)
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), AsciiLower);
    return result;
}

std::string_view Trim(std::string_view text)
{
    // Only spaces and tabs count, so a trailing newline is kept.
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Only trailing carriage returns go; a newline stays.
std::string_view WithoutLineEnd(std::string_view line)
{
    while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result;
    // An empty `from` would be found at every position without moving pos, so the text is returned
    // as it is.
    if (from.empty()) return std::string(text);
    std::size_t pos = 0;
    while (true) {
        const std::size_t hit = text.find(from, pos);
        if (hit == std::string_view::npos) break;
        result.append(text.substr(pos, hit - pos)).append(to);
        pos = hit + from.size();
    }
    result.append(text.substr(pos));
    return result;
}
