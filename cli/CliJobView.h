#pragma once

#include "jobs/JobView.h"

#include <chrono>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

struct Program;
struct RunReport;

// The job view of the command line: one line per finished entry on standard output, the
// progress on standard error when that is a terminal, and the questions answered by the
// command's options (an I/O error is ignored, a bad file is not deleted, an existing
// checksum file is replaced only when asked to).
class CliJobView : public JobView {
public:
    explicit CliJobView(Program& program);

    bool ReplaceExisting = false;
    // Asked after each file: true ends the job there, as Cancel does in the window.
    std::function<bool()> StopAsked;
    // Entry names are printed with their folder (tree runs) or as the checksum file has them.
    bool PrintFolders = false;
    // The existing checksum files the job was told to keep.
    std::vector<std::string> KeptFiles;
    // Only entries that are not OK are printed, and no progress line.
    bool Quiet = false;
    // Where the entry lines go.
    std::ostream* Lines;
    // Takes a row per finished entry, when a report was asked for.
    RunReport* Report = nullptr;

    void SetOutcome(std::size_t index, EntryOutcome outcome, const JobEntry& node) override;
    void ShowProgress(const JobProgressText& text) override;
    void AddMissingFiles(const std::string& folder, const std::vector<std::string>& names) override;
    void WaitForDecision(JobWait what) override;

    // Clears the progress line, if one was drawn.
    void EndProgress();

private:
    Program& m_program;
    bool m_terminal = false;
    bool m_progressShown = false;
    std::optional<std::chrono::steady_clock::time_point> m_progressDrawn;
    static constexpr std::chrono::milliseconds kProgressRedraw{200};
};

// The progress line of a job: "[45%] 120/2000 files, 12.3 MB of 45.6 MB, 3.4 MB/s, 0:10 left  NAME";
// the rate and the time left once they are known.
std::string ProgressLine(const JobProgressText& text);

// "Passed N, Failed N, Skipped N, Missing N, I/O errors N", and ", Not written N" when a
// create left names out.
std::string SummaryLine(const RunCounters& counters);
