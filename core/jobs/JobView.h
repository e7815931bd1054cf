#pragma once

#include "records/RunRecords.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class FileProgress;

// Wizard pages a job switches to; the desktop program maps them to its pages.
inline constexpr int kPageStart = 0;
inline constexpr int kPageFileName = 5;
inline constexpr int kPageFileExists = 7;
inline constexpr int kPageProgress = 9;
inline constexpr int kPageSummary = 10;
inline constexpr int kPageMissingFiles = 12;
inline constexpr int kPageToolsMenu = 15;
inline constexpr int kPagePreparations = 24;

// Pages of the bottom panel of the progress page.
inline constexpr int kBottomButtons = 0;
inline constexpr int kBottomIOError = 1;
inline constexpr int kBottomConfirmDelete = 2;

// Outcome codes of an entry; each is also the slot of its picture in the icon set.
inline constexpr int kOutcomeCorrect = 14;
inline constexpr int kOutcomeWrong = 15;
inline constexpr int kOutcomeSkipped = 16;
inline constexpr int kOutcomeWritten = 17;
inline constexpr int kOutcomeIOError = 18;
inline constexpr int kOutcomeMissing = 8;
// A line whose checksum is malformed: nothing to judge the file by. Shown with the I/O error
// picture; the number lies beyond the picture slots.
inline constexpr int kOutcomeInvalidEntry = 100;
// The name cannot be held by the layout of the checksum file, so no line was written for it;
// shown with the cancel picture.
inline constexpr int kOutcomeNotWritten = 25;

// The questions a job waits on.
enum class JobWait { IOError, Replace, DeleteBadFile };

// The labels of the progress page.
struct JobProgressText {
    std::string RemainingFiles; // "Remaining Files : 3"
    std::string FileName;
    std::string SourceDir;
    std::int64_t QueuePercent = 0;
};

// What a job shows while it runs: the desktop program draws it with widgets, the command
// line prints lines, a test records it. Every call has a do-nothing default except the wait.
class JobView {
public:
    virtual ~JobView() = default;

    virtual void ShowPage(int /*page*/) {}
    virtual void SetNextEnabled(bool /*enabled*/) {}
    // Next and Previous hidden while a question of the file-exists page is open.
    virtual void SetNavigationVisible(bool /*visible*/) {}

    // The queue list: rows appended in queue order while the preparation bar moves, then the
    // progress tree copied from the queue. Row i and node i belong to queue node i.
    virtual void BeginQueue() {}
    virtual void AddQueueRow(const tNodeInfo& /*node*/, int /*stateIcon*/) {}
    virtual void SetPreparationProgress(std::int64_t /*percent*/) {}
    virtual void EndQueue(const JobTree& /*tree*/) {}

    // The outcome picture of queue entry `index`, with the entry's record.
    virtual void SetOutcome(std::size_t /*index*/, int /*code*/, const tNodeInfo& /*node*/) {}
    virtual void AddComputedChecksum(std::size_t /*index*/, const std::string& /*checksum*/) {}
    virtual void FocusEntry(std::size_t /*index*/) {}
    virtual void ShowProgress(const JobProgressText& /*text*/) {}
    // The bad-files list of the debug window.
    virtual void AddBadFile(const std::string& /*path*/) {}

    virtual void ShowBottomPage(int /*page*/) {}
    virtual void ShowIOErrorPanel(const std::string& /*caption*/, const std::string& /*fileName*/,
                                  const std::string& /*sourceDir*/) {}
    virtual void ShowDeletePanel(const std::string& /*fileName*/, const std::string& /*filePath*/,
                                 const std::string& /*message*/, const std::string& /*caption*/) {}
    virtual void ShowFileExists(const std::string& /*fileName*/, const std::string& /*filePath*/,
                                bool /*stopVisible*/) {}

    virtual void ShowSummary(const TFileAmountRecord& /*counters*/) {}
    virtual void SetScanButtonsEnabled(bool /*enabled*/) {}
    // A folder of the missing-file scan and the names its checksum file misses.
    virtual void AddMissingFiles(const std::string& /*folder*/, const std::vector<std::string>& /*names*/) {}

    // The per-file bar the engines move; none by default.
    virtual FileProgress* FileProgressBar() { return nullptr; }

    // Called again and again while the job waits for an answer: the desktop program processes
    // its events (a button press answers through JobButtons), the command line and a test
    // press the button they decide on.
    virtual void WaitForDecision(JobWait what) = 0;
};
