/*
 * Prints a job's results for the command line. SetOutcome turns each finished entry into one
 * "name: RESULT" line on Lines and, when a report is attached, into a report row. ShowProgress
 * redraws a single status line on standard error. Both streams share the terminal, so the entry
 * and missing-file printers first call EndProgress to wipe the status line, and the next
 * ShowProgress draws it again. The engine's questions are answered at once from the view's
 * options, and declined replacements are remembered in KeptFiles.
 */
#include "cli/CliJobView.h"

#include "files/PathHelpers.h"
#include "jobs/JobButtons.h"
#include "jobs/ProgressFigures.h"
#include "program/Program.h"
#include "reports/RunReport.h"

#include <iostream>

#include <sys/ioctl.h>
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
        // For example, byte 0x1b becomes \x1b and DEL becomes \x7f, while bytes from 128 up pass
        // through, which leaves UTF-8 intact.
        if (c == '\\') shown += "\\\\";
        else if (c == '\n') shown += "\\n";
        else if (c == '\r') shown += "\\r";
        else if (byte < 32 || byte == 127) shown += std::string("\\x") + kHex[byte >> 4] + kHex[byte & 15];
        else shown += c;
    }
    return shown;
}

// The first `count` characters of UTF-8 text (a character being a lead byte and what follows it).
std::string FirstCharacters(const std::string& text, std::size_t count)
{
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Continuation bytes have the form 10xxxxxx; every other byte starts a character.
        const bool lead = (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80;
        // The text is cut just before the lead byte of character count+1. For "aé" followed by "b"
        // with count 2, the cut falls at byte 3, giving "aé".
        if (lead && characters++ == count) return text.substr(0, at);
    }
    // Text with no more than count characters is returned whole.
    return text;
}

} // namespace

// Whether standard error is a terminal is checked only once, here; entry lines go to standard
// output until Lines is changed.
CliJobView::CliJobView(Program& program)
    : Lines(&std::cout), m_program(program), m_terminal(::isatty(STDERR_FILENO) == 1)
{}

void CliJobView::SetOutcome(std::size_t /*index*/, EntryOutcome outcome, const JobEntry& node)
{
    // The stop check runs for every outcome, before printing. It only sets the run's cancel flag,
    // and this entry is still printed.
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
    // Any other outcome prints nothing and adds no report row.
    default: return;
    }
    // A note on the run is added in brackets, as in "FAILED (note)".
    if (!m_program.Run.OutcomeNote.empty()) result += " (" + m_program.Run.OutcomeNote + ")";
    // The row is added before the quiet check, so a quiet run still reports every entry.
    if (Report) Report->Rows.push_back(ReportRowOf(node, outcome, m_program.Run));
    if (Quiet && (outcome == EntryOutcome::Correct || outcome == EntryOutcome::Written)) return;
    EndProgress();
    // An invalid checksum-file line is printed as the line itself, since it has no usable name.
    const std::string& entryName = node.InvalidLine.empty() ? node.Name : node.InvalidLine;
    const std::string name = PrintFolders ? IncludeTrailingDelimiter(node.FilePath) + entryName : entryName;
    *Lines << VisibleName(name) << ": " << result << "\n";
}

std::string ProgressLine(const JobProgressText& text)
{
    // Appended piece by piece: a chain of + on temporaries makes GCC 12 warn of overlapping copies.
    std::string line = "[";
    for (const std::string& part :
         {std::to_string(text.QueuePercent), std::string("%] "), std::to_string(text.FilesDone), std::string("/"),
          std::to_string(text.FilesTotal), std::string(" files, "), ByteAmountText(text.BytesDone), std::string(" of "),
          ByteAmountText(text.BytesTotal)})
        line += part;
    if (text.BytesPerSecond) line.append(", ").append(RateText(*text.BytesPerSecond));
    if (text.SecondsLeft) line.append(", ").append(DurationText(*text.SecondsLeft)).append(" left");
    // Two spaces separate the figures from the file name, which is escaped the same way as entry
    // names.
    return line.append("  ").append(VisibleName(text.FileName));
}

void CliJobView::ShowProgress(const JobProgressText& text)
{
    if (!m_terminal || Quiet) return;
    // A person reads a few lines a second at most; the terminal need not draw more.
    const auto now = std::chrono::steady_clock::now();
    // A call within kProgressRedraw of the last drawing is dropped, not queued, so the shown line
    // can lag by up to that long.
    if (m_progressDrawn && now - *m_progressDrawn < kProgressRedraw) return;
    m_progressDrawn = now;
    std::string line = ProgressLine(text);
    // A line longer than the terminal is wide would wrap, and only its last row be cleared.
    winsize size{};
    // One column is left free so that the cursor does not wrap; if the width cannot be read, the
    // line is printed whole.
    if (::ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 1)
        line = FirstCharacters(line, static_cast<std::size_t>(size.ws_col) - 1);
    // "\r" goes back to the start of the line and ESC [K erases to its end, so a shorter new line
    // fully replaces a longer old one.
    std::cerr << "\r\033[K" << line << std::flush;
    m_progressShown = true;
}

void CliJobView::EndProgress()
{
    // Nothing is written while no progress line is shown, which keeps escape codes out of output
    // that is not a terminal.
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
    // Missing files are counted here, all at once, and not through SetOutcome.
    m_program.Run.Counters.MissingFiles += static_cast<std::int64_t>(names.size());
}

void CliJobView::WaitForDecision(JobWait what)
{
    switch (what) {
    case JobWait::IOError: PressIOErrorIgnore(m_program.Run); break;
    case JobWait::Replace:
        // Unless replacement is allowed, the existing checksum file's path is recorded and the
        // replacement is declined.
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
    // The last three counts appear only when above zero, so a plain run shows just the first five.
    return "Passed " + std::to_string(counters.Good) + ", Failed " + std::to_string(counters.Bad) + ", Skipped " +
           std::to_string(counters.Skipped) + ", Missing " + std::to_string(counters.MissingFiles) + ", I/O errors " +
           std::to_string(counters.IOError) +
           (counters.InvalidEntries > 0 ? ", Invalid entries " + std::to_string(counters.InvalidEntries)
                                        : std::string()) +
           (counters.NotWritten > 0 ? ", Not written " + std::to_string(counters.NotWritten) : std::string()) +
           (counters.NamesNotUtf8 > 0 ? ", Names kept as on disk (not UTF-8) " + std::to_string(counters.NamesNotUtf8)
                                      : std::string());
}
