#pragma once

#include <string>
#include <string_view>

// Small text helpers shared by every layer.

// The texts that pass through the program's 255-character buffers.
constexpr std::size_t kShortTextLimit = 255;

// Cuts a text to its first `limit` bytes without splitting a UTF-8 sequence at the end.
std::string CutText(std::string_view text, std::size_t limit = kShortTextLimit);

// Letter case ignored for ASCII letters, as section and key names are compared.
bool EqualsNoCase(std::string_view a, std::string_view b);
std::string ToUpperAscii(std::string_view text);
std::string ToLowerAscii(std::string_view text);

// Blanks and tabs removed at both ends.
std::string_view Trim(std::string_view text);

// A line cut at its LF without the CRs before it: CR LF ends, and any stray CR there, are no
// part of the text, so a line read, written with LF and read again stays the same.
std::string_view WithoutLineEnd(std::string_view line);

// Every occurrence of `from` replaced by `to`.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
