#pragma once

#include "files/CheckRecordInfo.h"
#include "files/CheckRecordCache.h"
#include "jobs/EntryOutcome.h"
#include "records/JobAnswers.h"
#include "jobs/JobChoices.h"
#include "jobs/JobFileSet.h"
#include "jobs/JobResult.h"
#include "records/RunRecords.h"
#include "settings/MessageTexts.h"

#include <cstddef>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class JobView;
class SoundSink;
struct Program;

// Runs verify and create jobs over a queue of tree nodes: the driver walks the queue, enters
// each entry's folder (holds it open, see RunState::EntryFolder) and names or loads its
// checksum file; the entry step hashes one file, compares or writes, and records the outcome.
// Everything happens in the caller's thread; user requests arrive as flags of the run state,
// which the loops poll.
class JobEngine {
public:
    JobEngine(Program& program, JobView& view, SoundSink& sounds);

    JobChoices Choices;
    // The wizard's tree (TreeViewFiles): single-folder jobs run over it.
    JobTree* FilesTree = nullptr;
    // The checksum file of a single-folder verify was loaded by whoever built its tree.
    bool ChecksumFileLoaded = true;
    // Checksum files already examined by the missing-file scan.
    std::vector<std::string> ProcessedChecksumFiles;

    // The driver. A job shows its pages as it goes and returns what happened.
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
    void HandleBadFile();
    void ConfirmDeleteBadFile(const std::string& name);

private:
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
    std::unordered_set<std::string> m_processed; // the names in ProcessedChecksumFiles
};
