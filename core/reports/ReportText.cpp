/*
 * Renders a RunReport as CSV or JSON and writes it to a file. WriteReport picks the format from
 * the name, builds the whole text in memory and hands it to ReplaceFile in one call. Every CSV
 * row, the header facts included, goes through AddCsvRow. The JSON is assembled by concatenation
 * with a fixed indentation, and each of its strings passes through JsonString.
 */
#include "reports/ReportText.h"

#include "base/Text.h"
#include "checksumfile/LineEncoding.h"
#include "platform/ReplaceFile.h"
#include "platform/SystemErrorText.h"

#include <array>

namespace {

// AddCsvRow pads every row to this count, so the two-field row {"program", "X"} becomes
// program,X,,,,, and drops any field past the seventh.
constexpr std::array kColumns = {"path", "outcome", "expected", "computed", "size", "modified", "reason"};

std::string CsvField(std::string_view text)
{
    // Fields without a comma, quote, CR or LF are left bare. Inside the quotes each quote is
    // doubled, so a"b becomes "a""b".
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

void AddCsvRow(std::string& csv, const std::vector<std::string>& fields)
{
    for (std::size_t i = 0; i < kColumns.size(); ++i) {
        if (i > 0) csv += ',';
        if (i < fields.size()) csv += CsvField(fields[i]);
    }
    csv += "\r\n";
}

std::string OptionalNumber(const std::optional<std::int64_t>& number)
{
    return number ? std::to_string(*number) : std::string();
}

// The length of the well-formed UTF-8 sequence at `at`, 0 when there is none.
std::size_t Utf8SequenceAt(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    // The lead byte sets the length: below 0x80 one byte, 0xC0 to 0xDF two, 0xE0 to 0xEF three,
    // 0xF0 and above four. A continuation byte from 0x80 to 0xBF gives 0, and so does a sequence
    // cut off by the end of the text.
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || at + length > text.size()) return 0;
    return IsValidUtf8(text.substr(at, length)) ? length : 0;
}

std::string JsonString(std::string_view text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string json = "\"";
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = Utf8SequenceAt(text, at);
        // Each byte that starts no well-formed sequence becomes one U+FFFD, and the walk moves on
        // by one byte, so two stray bytes give two replacement characters.
        if (length == 0) {
            json += "\xEF\xBF\xBD"; // U+FFFD
            ++at;
            continue;
        }
        const char c = text[at];
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') json += std::string("\\") + c;
        else if (c == '\n') json += "\\n";
        else if (c == '\r') json += "\\r";
        else if (c == '\t') json += "\\t";
        else if (byte < 0x20) json += std::string("\\u00") + kHex[byte >> 4] + kHex[byte & 15];
        else json.append(text.substr(at, length));
        at += length;
    }
    return json + '"';
}

std::string HexOf(std::string_view bytes)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        hex += kHex[byte >> 4];
        hex += kHex[byte & 15];
    }
    return hex;
}

std::string JsonNumber(const std::optional<std::int64_t>& number)
{
    // An absent size or time is written as null.
    return number ? std::to_string(*number) : std::string("null");
}

std::vector<std::pair<const char*, std::int64_t>> Counts(const RunCounters& counters)
{
    return {{"passed", counters.Good},           {"failed", counters.Bad},        {"skipped", counters.Skipped},
            {"missing", counters.MissingFiles},  {"io_errors", counters.IOError}, {"invalid", counters.InvalidEntries},
            {"not_written", counters.NotWritten}};
}

} // namespace

std::optional<ReportFormat> ReportFormatOf(std::string_view fileName)
{
    // "-" is tested before the extensions because it has none. The extension test runs on a
    // lower-cased copy, so REPORT.CSV counts as CSV.
    if (fileName == "-") return ReportFormat::Json;
    const std::string lower = ToLowerAscii(std::string(fileName));
    if (lower.ends_with(".csv")) return ReportFormat::Csv;
    if (lower.ends_with(".json")) return ReportFormat::Json;
    return std::nullopt;
}

std::string ReportCsv(const RunReport& report)
{
    std::string csv;
    AddCsvRow(csv, {"program", report.ProgramVersion});
    AddCsvRow(csv, {"started", report.Started});
    for (const std::string& source : report.Sources) AddCsvRow(csv, {"source", source});
    for (const auto& [name, count] : Counts(report.Counters)) AddCsvRow(csv, {name, std::to_string(count)});
    AddCsvRow(csv, {"exit_code", std::to_string(report.ExitCode)});
    // The column names form an ordinary row between the name-value rows and the entries.
    AddCsvRow(csv, std::vector<std::string>(kColumns.begin(), kColumns.end()));
    for (const ReportRow& row : report.Rows) {
        AddCsvRow(csv, {row.Path, ReportOutcomeName(row.Outcome), row.Expected, row.Computed, OptionalNumber(row.Size),
                        OptionalNumber(row.ModifiedTime), row.Reason});
    }
    return csv;
}

std::string ReportJson(const RunReport& report)
{
    std::string json = "{\n  \"program\": " + JsonString(report.ProgramVersion) +
                       ",\n  \"started\": " + JsonString(report.Started) + ",\n  \"sources\": [";
    for (std::size_t i = 0; i < report.Sources.size(); ++i) json += (i > 0 ? ", " : "") + JsonString(report.Sources[i]);
    json += "],\n  \"counts\": {";
    bool first = true;
    for (const auto& [name, count] : Counts(report.Counters)) {
        json += std::string(first ? "" : ", ") + "\"" + name + "\": " + std::to_string(count);
        first = false;
    }
    json += "},\n  \"exit_code\": " + std::to_string(report.ExitCode) + ",\n  \"entries\": [";
    for (std::size_t i = 0; i < report.Rows.size(); ++i) {
        const ReportRow& row = report.Rows[i];
        json += std::string(i > 0 ? "," : "") + "\n    {\"path\": " + JsonString(row.Path);
        if (!IsValidUtf8(row.Path)) json += ", \"path_hex\": \"" + HexOf(row.Path) + "\"";
        json += std::string(", \"outcome\": \"") + ReportOutcomeName(row.Outcome) +
                "\", \"expected\": " + JsonString(row.Expected) + ", \"computed\": " + JsonString(row.Computed) +
                ", \"size\": " + JsonNumber(row.Size) + ", \"modified\": " + JsonNumber(row.ModifiedTime) +
                ", \"reason\": " + JsonString(row.Reason) + "}";
    }
    // With no rows the array closes on the same line as "entries": [; otherwise the bracket gets
    // its own indented line.
    json += report.Rows.empty() ? "]\n}\n" : "\n  ]\n}\n";
    return json;
}

std::optional<std::string> WriteReport(const RunReport& report, const std::string& fileName)
{
    const std::optional<ReportFormat> format = ReportFormatOf(fileName);
    // An unrecognised name leaves the format empty, which compares unequal to Csv, so such a
    // report is written as JSON.
    const std::string text = format == ReportFormat::Csv ? ReportCsv(report) : ReportJson(report);
    const int error = ReplaceFile(fileName, text, 0644, TemporaryNaming::Unnamed, ContentFlush::BeforeRename);
    if (error == 0) return std::nullopt;
    // ReplaceFile returns 0 on success, else a system error number that SystemErrorText turns into
    // text.
    return SystemErrorText(error);
}
