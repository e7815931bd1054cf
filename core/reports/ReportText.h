#pragma once

#include "reports/RunReport.h"

#include <optional>
#include <string>
#include <string_view>

enum class ReportFormat { Csv, Json };

// The format a report's file name asks for: ".csv" or ".json" in any letter case; "-"
// (standard output) is JSON. None for any other name.
std::optional<ReportFormat> ReportFormatOf(std::string_view fileName);

// The report as CSV (RFC 4180: fields quoted where they hold a comma, a quote or a line break,
// lines ending in CR LF). The header's facts come first as rows of a name and a value, then
// the row of column names, then a row per entry. Paths are kept byte for byte.
std::string ReportCsv(const RunReport& report);

// The report as JSON: {"program", "started", "sources", "counts", "exit_code", "entries"}.
// A path that is not UTF-8 shows its undecodable bytes as U+FFFD in "path" and is kept
// exactly in "path_hex", the hex digits of its bytes.
std::string ReportJson(const RunReport& report);

// Writes the report in the format its name asks for, as a whole file or not at all; the
// system's text of what failed when it could not be written.
std::optional<std::string> WriteReport(const RunReport& report, const std::string& fileName);
