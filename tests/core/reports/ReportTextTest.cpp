// Reports of a run as CSV and JSON: a row for each outcome, quoting, names that are not UTF-8,
// and a file written whole or not at all.

#include "reports/ReportText.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// Builds one row with a fixed expected digest; the computed digest, size and modified time stay
// unset, which the CSV writes as empty fields.
ReportRow Row(std::string path, EntryOutcome outcome, std::string reason = {})
{
    ReportRow row;
    row.Path = std::move(path);
    row.Outcome = outcome;
    row.Expected = "0CC175B9C0F1B6A831C399E269772661";
    row.Reason = std::move(reason);
    return row;
}

// Gives every report the same run facts: one source, passed and failed counts of 1 and exit code
// 1, with the other counters at zero, as the CSV fact rows show.
RunReport Report(std::vector<ReportRow> rows)
{
    RunReport report;
    report.ProgramVersion = "Quorvane 2.2";
    report.Started = "2026-12-14T10:00:00+0100";
    report.Sources = {"/data/list.md5"};
    report.Counters.Good = 1;
    report.Counters.Bad = 1;
    report.ExitCode = 1;
    report.Rows = std::move(rows);
    return report;
}

// The lines of a CSV text, each without its CR LF.
std::vector<std::string> CsvLines(const std::string& csv)
{
    // Each line is expected to end in CR LF; the loop steps past the two-character ending.
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < csv.size();) {
        const std::size_t end = csv.find("\r\n", at);
        lines.push_back(csv.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

TEST(ReportText, EveryOutcomeHasItsRow)
{
    const std::pair<EntryOutcome, const char*> outcomes[] = {
        {EntryOutcome::Correct, "ok"},           {EntryOutcome::Wrong, "failed"},
        {EntryOutcome::Skipped, "skipped"},      {EntryOutcome::Written, "written"},
        {EntryOutcome::IOError, "io-error"},     {EntryOutcome::Missing, "missing"},
        {EntryOutcome::InvalidEntry, "invalid"}, {EntryOutcome::NotWritten, "not-written"},
    };
    for (const auto& [outcome, name] : outcomes) {
        SCOPED_TRACE(name);
        ReportRow row = Row("/data/a.bin", outcome, "why");
        row.Computed = "CC8C0A97C2DFCD73CAFF160B65AA39E2";
        row.Size = 6;
        row.ModifiedTime = 1700000000;
        // The row is the last line, after the run facts and the header; its seven columns are
        // path, outcome, expected, computed, size, modified and reason.
        const std::vector<std::string> lines = CsvLines(ReportCsv(Report({row})));
        EXPECT_EQ(lines.back(),
                  std::string("/data/a.bin,") + name +
                      ",0CC175B9C0F1B6A831C399E269772661,CC8C0A97C2DFCD73CAFF160B65AA39E2,6,1700000000,why");
        EXPECT_NE(ReportJson(Report({row})).find(std::string("\"outcome\": \"") + name + "\""), std::string::npos);
    }
}

TEST(ReportText, CsvHasTheRunsFactsThenATableOfEqualRows)
{
    const std::vector<std::string> lines = CsvLines(ReportCsv(Report({Row("/data/gone.bin", EntryOutcome::Missing)})));
    // Each run fact is padded with five empty fields, so every line has the seven columns of the
    // table header.
    const std::vector<std::string> expected = {
        "program,Quorvane 2.2,,,,,",
        "started,2026-12-14T10:00:00+0100,,,,,",
        "source,/data/list.md5,,,,,",
        "passed,1,,,,,",
        "failed,1,,,,,",
        "skipped,0,,,,,",
        "missing,0,,,,,",
        "io_errors,0,,,,,",
        "invalid,0,,,,,",
        "not_written,0,,,,,",
        "exit_code,1,,,,,",
        "path,outcome,expected,computed,size,modified,reason",
        "/data/gone.bin,missing,0CC175B9C0F1B6A831C399E269772661,,,,",
    };
    EXPECT_EQ(lines, expected);
}

TEST(ReportText, CsvQuotesWhatWouldBreakAField)
{
    const std::pair<const char*, const char*> names[] = {
        {"/d/plain.bin", "/d/plain.bin"},
        {"/d/a,b.bin", "\"/d/a,b.bin\""},
        {"/d/say \"hi\".bin", "\"/d/say \"\"hi\"\".bin\""},
        {"/d/two\nlines.bin", "\"/d/two\nlines.bin\""},
        {"/d/cr\r.bin", "\"/d/cr\r.bin\""},
    };
    for (const auto& [name, field] : names) {
        const std::string csv = ReportCsv(Report({Row(name, EntryOutcome::Correct)}));
        // A comma, double quote, LF or CR puts the field in quotes, with any quote inside doubled;
        // searching after a CR LF ties the match to the start of a row.
        EXPECT_NE(csv.find(std::string("\r\n") + field + ",ok,"), std::string::npos) << name;
    }
}

TEST(ReportText, JsonEscapesAndKeepsNamesThatAreNotUtf8)
{
    const std::string json = ReportJson(
        Report({Row("/d/q\"\\\t\x01.bin", EntryOutcome::Correct), Row("/d/caf\xc3\xa9.bin", EntryOutcome::Correct),
                Row("/d/bad\xff.bin", EntryOutcome::Correct)}));
    EXPECT_NE(json.find(R"("path": "/d/q\"\\\t\u0001.bin")"), std::string::npos) << json;
    EXPECT_NE(json.find("\"path\": \"/d/caf\xc3\xa9.bin\", \"outcome\""), std::string::npos) << json;
    EXPECT_NE(json.find("\"path\": \"/d/bad\xEF\xBF\xBD.bin\", \"path_hex\": \"2f642f626164ff2e62696e\""),
              std::string::npos)
        << json;
    EXPECT_NE(json.find("\"counts\": {\"passed\": 1, \"failed\": 1,"), std::string::npos) << json;
    EXPECT_NE(json.find("\"exit_code\": 1"), std::string::npos) << json;
}

TEST(ReportText, TheNameChoosesTheFormat)
{
    // The extension picks the format in any case, the name - means JSON, and a name without a
    // known extension, such as csv with no dot, gives none.
    EXPECT_EQ(ReportFormatOf("run.csv"), ReportFormat::Csv);
    EXPECT_EQ(ReportFormatOf("RUN.CSV"), ReportFormat::Csv);
    EXPECT_EQ(ReportFormatOf("run.json"), ReportFormat::Json);
    EXPECT_EQ(ReportFormatOf("-"), ReportFormat::Json);
    EXPECT_EQ(ReportFormatOf("run.txt"), std::nullopt);
    EXPECT_EQ(ReportFormatOf("csv"), std::nullopt);
}

TEST(ReportText, AReportIsWrittenWholeOrNotAtAll)
{
    TempDir dir;
    const std::string path = dir / "run.json";
    dir.Write("run.json", "older report");
    // Success returns no error, and the older file's content is replaced by exactly what
    // ReportJson gives; a failure returns the system's error text.
    EXPECT_EQ(WriteReport(Report({}), path), std::nullopt);
    std::stringstream written;
    written << std::ifstream(path).rdbuf();
    EXPECT_EQ(written.str(), ReportJson(Report({})));

    const std::optional<std::string> error = WriteReport(Report({}), dir / "no-such-folder/run.csv");
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(*error, "No such file or directory");
}

} // namespace
