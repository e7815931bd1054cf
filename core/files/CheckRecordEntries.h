#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The file entries of a check record's text, in file order and spelled exactly as written:
// the store's keys match without regard to case, but "a.rar" and "A.rar" are two files here,
// and the good result of one must never stand for the other.
std::vector<std::pair<std::string, std::string>> CheckRecordFileEntries(std::string_view content);

// The value of the entry spelled exactly as `name`, if there is one.
std::optional<std::string> CheckRecordExactValue(std::string_view content, std::string_view name);
