#pragma once

#include "files/CheckRecordInfo.h"
#include "files/CheckRecordCache.h"
#include "files/EntryNameGuard.h"
#include "jobs/EntryOutcome.h"
#include "records/JobAnswers.h"
#include "jobs/ChecksumFilesAside.h"
#include "jobs/JobChoices.h"
#include "jobs/JobFileSet.h"
#include "jobs/JobRequests.h"
#include "jobs/JobResult.h"
#include "records/HashKind.h"
#include "records/RunRecords.h"
#include "settings/MessageTexts.h"

#include <cstddef>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class JobView;
class ReadAhead;
class SoundSink;
struct Program;

// Runs verify and create jobs over a queue of tree nodes: the driver walks the queue, enters
// each entry's folder (holds it open, see RunState::EntryFolder) and names or loads its
// checksum file; the entry step hashes one file, compares or writes, and records the outcome.
// Everything a user or a file sees happens in the caller's thread, in queue order; user requests
// arrive as flags of the run state, which the loops poll. Worker threads only read ahead: they
// hash the entries the job will come to next, and the entry step takes their checksums.
class JobEngine {
public:
    JobEngine(Program& program, JobView& view, SoundSink& sounds);
    ~JobEngine();
    JobEngine(const JobEngine&) = delete;
    JobEngine& operator=(const JobEngine&) = delete;

    JobChoices Choices;
    // The wizard's tree (TreeViewFiles): single-folder jobs run over it.
    JobTree* FilesTree = nullptr;
    // The checksum file of a single-folder verify was loaded by whoever built its tree.
    bool ChecksumFileLoaded = true;
    // Checksum files already examined by the missing-file scan.
    std::vector<std::string> ProcessedChecksumFiles;
    // Threads that read files: with 1 the entry step reads each file when it comes to it; with
    // more, that many workers read the next entries ahead. One per core unless set.
    std::size_t ReadingThreads = DefaultReadingThreads();
    static std::size_t DefaultReadingThreads();

    // A job as its caller asks for it: the request sets the engine and the run state up and the
    // job runs in the caller's thread, showing its pages as it goes.
    JobResult Run(const VerifyRequest& request);
    JobResult Run(const CreateRequest& request);
    JobResult Run(const ToolsRequest& request);

    // The driver. A job shows its pages as it goes and returns what happened. A multi-directory
    // job over an empty tree does not start (NothingSelected) and shows no page.
    void PrepareQueue(JobTree& tree);
    JobResult RunSingleJob();
    JobResult StartCreateJob();
    JobResult RunMultiJob(JobTree& tree);
    ReplaceAnswer ConfirmReplace();
    ReplaceAnswer CheckExistingChecksumFile();
    void ShowSummary();

    // The entry step.
    bool ProcessEntry(std::size_t index);
    void ShowOutcome(EntryOutcome outcome, std::size_t index);
    void ShowProgress();
    IOErrorAnswer WaitIOErrorDecision(std::size_t index);
    // Applies the bad-file action to the file of queue entry `index`.
    void HandleBadFile(std::size_t index);
    void ConfirmDeleteBadFile(const std::string& name);

    // Blocks until the workers are done with queue entry `index` of the running job; false when
    // it is not being read ahead. Lets a test hold the job until a file was read ahead.
    bool WaitForReadAhead(std::size_t index);

private:
    // The choices of the checksum file a create writes.
    void TakeNewChecksumFile(const NewChecksumFile& file);
    void BeginJob();
    JobResult Ended(JobEnd end, JobNotStartedReason reason = JobNotStartedReason::None) const;
    JobEntry& CurrentNode() const;
    void MakeCurrent(std::size_t index);
    bool VerifyFolderStart(std::size_t index);
    ReplaceAnswer CreateFolderStart(std::size_t index);
    void ScanMissingFiles(std::size_t index);
    void MaybeCreateCompleteTag();
    // A verify entry that cannot be judged: a malformed checksum, or a name of a checksum file
    // or marker of the job. Shows its outcome and gives true when the entry is done with.
    bool ShowUnjudgedEntry(std::size_t index, const std::string& fullPath, const FileEntry& entry);
    void ShowOutcomeWithNote(EntryOutcome outcome, std::size_t index, Msg note);
    void EndFolder();
    // Holds the checksum record's folder open, unless it is held already; false with the error
    // in the checksum record when it cannot be opened.
    bool HoldEntryFolder();

    // The read-ahead of a job: started with the job when it hashes files and more than one
    // thread may read, stopped when it ends.
    void StartReadAhead();
    void StopReadAhead();
    // Plans the entries from `index` on that the job will surely hash, as far as that is known
    // and the read-ahead has room: a verify knows its whole queue, while a create (whose folders
    // may be left out) and a quick verify (whose records say what needs no reading) know one
    // folder at a time, once the entry step has come to it.
    void PlanReadAhead(std::size_t index);
    std::size_t EndOfKnownStretch(std::size_t index) const;
    // The checksum the entry will be hashed for; none when it will not be read.
    std::optional<HashKind> ReadAheadKind(const JobEntry& node);

    Program& m_program;
    JobView& m_view;
    SoundSink& m_sounds;
    JobTree* m_queue = nullptr;
    CheckRecordCache m_checkRecord;
    JobFileSet m_jobFiles; // the checksum files of the queue
    CheckRecordInfo m_checkRecordInfo;
    std::string m_labelFileName;  // LabelFilename
    std::string m_labelSourceDir; // LabelSourceDir
    // Folders a multi-directory create started in this run: the checksum file each writes to,
    // empty when the folder was left out.
    std::unordered_map<std::string, std::string> m_createdFolders;
    // Checksum files that replace old ones, written aside until their folder is complete, and
    // the last entry of each folder of a multi-directory create.
    ChecksumFilesAside m_aside;
    // Replace was the answer on the existing file of a single-folder create: the new file is
    // written aside.
    bool m_replaceAside = false;
    std::unordered_map<std::string, std::size_t> m_lastEntryOfFolder;
    std::unordered_set<std::string> m_processed; // the names in ProcessedChecksumFiles
    // The entry step's look found the current entry to be a file of its folder's tree (no
    // link, in a folder inside it), so that recording it needs no second look.
    bool m_entryInsideFolder = false;
    // For names with folders: which of those folders lie inside the entry folder.
    InsideFolderMemo m_insideFolders;
    // When the running job began: a file changed after that, or just before, is too fresh for
    // its times to vouch for it later.
    timespec m_jobBegan{};
    // The check record's line for the current entry if it is found good, and whether its good
    // outcome was taken from the record without reading.
    std::string m_verifiedValue;
    bool m_takenFromRecord = false;
    // The bytes of the job's entries done with, and of the current entry: its size as the queue
    // gave it, until its outcome counts it as read or takes it off the total, and the part the
    // engine has read so far.
    void ReadPartOfEntry(int percent);
    void SettleEntryBytes(bool read);
    std::int64_t m_bytesRead = 0;
    std::int64_t m_entryBytes = 0;
    std::int64_t m_entryBytesRead = 0;
    std::unique_ptr<ReadAhead> m_readAhead; // while a job reads ahead
    std::size_t m_planNext = 0;             // the next queue index to plan
    std::size_t m_planEnd = 0;              // where what the job will hash is not known yet
};
