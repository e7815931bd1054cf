#pragma once

#include "jobs/EntryOutcome.h"
#include "records/RunRecords.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class FileProgress;

// Where a job stands, reported as it goes: the window shows the page of a phase, the command
// line and the tests note it.
enum class JobPhase {
    Preparing,               // the queue is built
    Checking,                // the files are read
    AskingToReplace,         // the checksum file exists: replace it, keep it or stop
    ReplaceRefused,          // a create kept the existing file; its name is chosen again
    ScanningForMissingFiles, // the tools' missing-files scan runs
    MissingFilesListed,      // the scan is done, its list shows
    Stopped,                 // a job over the File Overview's tree stopped
    ToolsJobStopped,         // a job over the Tools selection stopped or did not start
    Finished,                // the summary is there
};

// Pages of the bottom panel of the progress page.
enum class BottomPage { Buttons = 0, IOError = 1, ConfirmDelete = 2 };

// The questions a job waits on.
enum class JobWait { IOError, Replace, DeleteBadFile };

// The labels of the progress page.
struct JobProgressText {
    std::string RemainingFiles; // "Remaining Files : 3"
    std::string FileName;
    std::string SourceDir;
    std::int64_t QueuePercent = 0;
    // The whole job: files and bytes done of all, and while reading goes on, how fast it reads
    // and how long the rest will take (none until a first figure is taken).
    std::int64_t FilesDone = 0;
    std::int64_t FilesTotal = 0;
    std::int64_t BytesDone = 0;
    std::int64_t BytesTotal = 0;
    std::optional<double> BytesPerSecond;
    std::optional<std::int64_t> SecondsLeft;
};

// What a job shows while it runs: the desktop program draws it with widgets, the command
// line prints lines, a test records it. Every call has a do-nothing default except the wait.
class JobView {
public:
    virtual ~JobView() = default;

    virtual void ReportPhase(JobPhase /*phase*/) {}
    virtual void SetNextEnabled(bool /*enabled*/) {}
    // Next and Previous hidden while a question of the file-exists page is open.
    virtual void SetNavigationVisible(bool /*visible*/) {}

    // The queue list: rows appended in queue order while the preparation bar moves, then the
    // progress tree copied from the queue. Row i and node i belong to queue node i.
    virtual void BeginQueue() {}
    virtual void AddQueueRow(const JobEntry& /*node*/, int /*stateIcon*/) {}
    virtual void SetPreparationProgress(std::int64_t /*percent*/) {}
    virtual void EndQueue(const JobTree& /*tree*/) {}

    // The outcome picture of queue entry `index`, with the entry's record.
    virtual void SetOutcome(std::size_t /*index*/, EntryOutcome /*outcome*/, const JobEntry& /*node*/) {}
    virtual void AddComputedChecksum(std::size_t /*index*/, const std::string& /*checksum*/) {}
    virtual void FocusEntry(std::size_t /*index*/) {}
    virtual void ShowProgress(const JobProgressText& /*text*/) {}
    // Queue entry `index` was renamed (a bad file got ".BAD"): `newName` is its name now, as
    // the entry's Name was.
    virtual void ShowRenamedEntry(std::size_t /*index*/, const std::string& /*newName*/) {}
    // The bad-files list of the debug window.
    virtual void AddBadFile(const std::string& /*path*/) {}

    virtual void ShowBottomPage(BottomPage /*page*/) {}
    virtual void ShowIOErrorPanel(const std::string& /*caption*/, const std::string& /*fileName*/,
                                  const std::string& /*sourceDir*/)
    {}
    virtual void ShowDeletePanel(const std::string& /*fileName*/, const std::string& /*filePath*/,
                                 const std::string& /*message*/, const std::string& /*caption*/)
    {}
    virtual void ShowFileExists(const std::string& /*fileName*/, const std::string& /*filePath*/, bool /*stopVisible*/)
    {}

    virtual void ShowSummary(const RunCounters& /*counters*/) {}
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
