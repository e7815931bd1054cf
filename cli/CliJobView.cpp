#include "cli/CliJobView.h"

#include "files/PathHelpers.h"
#include "jobs/JobButtons.h"
#include "program/Program.h"
#include "reports/RunReport.h"

#include <iostream>

#include <unistd.h>

namespace {

// A name with its control characters shown as escapes, so that one entry stays one line. A
// backslash is doubled, so that no two names print alike ("t<TAB>ab" and "t\x09ab").
std::string VisibleName(const std::string& name)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string shown;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\') shown += "\\\\";
        else if (c == '\n') shown += "\\n";
        else if (c == '\r') shown += "\\r";
        else if (byte < 32 || byte == 127) shown += std::string("\\x") + kHex[byte >> 4] + kHex[byte & 15];
        else shown += c;
    }
    return shown;
}

} // namespace

CliJobView::CliJobView(Program& program)
    : Lines(&std::cout), m_program(program), m_terminal(::isatty(STDERR_FILENO) == 1)
{}

void CliJobView::SetOutcome(std::size_t /*index*/, EntryOutcome outcome, const JobEntry& node)
{
    if (StopAsked && StopAsked()) m_program.Run.Flags.CancelRequested = true;
    std::string result;
    switch (outcome) {
    case EntryOutcome::Correct: result = "OK"; break;
    case EntryOutcome::Wrong: result = "FAILED"; break;
    case EntryOutcome::Missing: result = "MISSING"; break;
    case EntryOutcome::Skipped: result = "SKIPPED"; break;
    case EntryOutcome::Written: result = "WRITTEN"; break;
    case EntryOutcome::IOError:
        result = "I/O ERROR (" + FileErrorMessage(m_program.Run.Checksums.LastError) + ")";
        break;
    case EntryOutcome::NotWritten:
        result = "NOT WRITTEN (" + FileErrorMessage(m_program.Run.Checksums.LastError) + ")";
        break;
    case EntryOutcome::InvalidEntry: result = "INVALID"; break;
    default: return;
    }
    if (!m_program.Run.OutcomeNote.empty()) result += " (" + m_program.Run.OutcomeNote + ")";
    if (Report) Report->Rows.push_back(ReportRowOf(node, outcome, m_program.Run));
    if (Quiet && (outcome == EntryOutcome::Correct || outcome == EntryOutcome::Written)) return;
    EndProgress();
    const std::string& entryName = node.InvalidLine.empty() ? node.Name : node.InvalidLine;
    const std::string name = PrintFolders ? IncludeTrailingDelimiter(node.FilePath) + entryName : entryName;
    *Lines << VisibleName(name) << ": " << result << "\n";
}

void CliJobView::ShowProgress(const JobProgressText& text)
{
    if (!m_terminal || Quiet) return;
    std::cerr << "\r\033[K[" << text.QueuePercent << "%] " << text.FileName << std::flush;
    m_progressShown = true;
}

void CliJobView::EndProgress()
{
    if (!m_progressShown) return;
    std::cerr << "\r\033[K" << std::flush;
    m_progressShown = false;
}

void CliJobView::AddMissingFiles(const std::string& folder, const std::vector<std::string>& names)
{
    EndProgress();
    for (const std::string& name : names) {
        if (Report) Report->Rows.push_back(MissingReportRow(folder, name));
        *Lines << VisibleName(IncludeTrailingDelimiter(folder) + name) << ": MISSING\n";
    }
    m_program.Run.Counters.MissingFiles += static_cast<std::int64_t>(names.size());
}

void CliJobView::WaitForDecision(JobWait what)
{
    switch (what) {
    case JobWait::IOError: PressIOErrorIgnore(m_program.Run); break;
    case JobWait::Replace:
        if (ReplaceExisting) PressReplaceFile(m_program);
        else {
            const ChecksumList& rec = m_program.Run.Checksums;
            const std::string& kept = rec.ChecksumFileName;
            KeptFiles.push_back(JoinedPath(rec.ChecksumFileFolder, kept));
            PressReplaceFileCancel(m_program.Run);
        }
        break;
    case JobWait::DeleteBadFile: PressDeleteFileNo(m_program.Run); break;
    }
}

std::string SummaryLine(const RunCounters& counters)
{
    return "Passed " + std::to_string(counters.Good) + ", Failed " + std::to_string(counters.Bad) + ", Skipped " +
           std::to_string(counters.Skipped) + ", Missing " + std::to_string(counters.MissingFiles) + ", I/O errors " +
           std::to_string(counters.IOError) +
           (counters.InvalidEntries > 0 ? ", Invalid entries " + std::to_string(counters.InvalidEntries)
                                        : std::string()) +
           (counters.NotWritten > 0 ? ", Not written " + std::to_string(counters.NotWritten) : std::string()) +
           (counters.NamesNotUtf8 > 0 ? ", Names kept as on disk (not UTF-8) " + std::to_string(counters.NamesNotUtf8)
                                      : std::string());
}
