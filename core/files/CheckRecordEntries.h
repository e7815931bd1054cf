#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The file entries of a check record's text, in file order and spelled exactly as written:
// the store's keys match without regard to case, but "a.rar" and "A.rar" are two files here,
// and the good result of one must never stand for the other.
// Each is handed to `take` as it is read (name, value), so that a record of many files is not
// held twice over.
void ForEachCheckRecordFileEntry(std::string_view content,
                                 const std::function<void(std::string_view name, std::string value)>& take);

// The value of the entry spelled exactly as `name`, if there is one.
std::optional<std::string> CheckRecordExactValue(std::string_view content, std::string_view name);
