/*
 * Drives JobEngine's jobs. PrepareQueue counts the queue's files and bytes, lists its checksum
 * files and fills the view; RunSingleJob and RunMultiJob then walk the queue in order and hand
 * each file entry to ProcessEntry, ending the job as Stopped when it returns false. A
 * multi-directory job first enters each new folder through VerifyFolderStart or CreateFolderStart,
 * which load or name that folder's checksum file in the run's checksum record. Replaced checksum
 * files are written aside in m_aside and put in place only once complete. Scope guards drop what
 * is still aside, restore the record's file name, stop the read-ahead and release the entry
 * folder, however the job ends.
 */
#include "jobs/JobEngine.h"

#include "checksumfile/ChecksumFileReader.h"
#include "checksumfile/ChecksumLayout.h"
#include "engine/ReadAhead.h"
#include "files/FileInfo.h"
#include "files/FileKind.h"
#include "files/FileOperations.h"
#include "files/PathHelpers.h"
#include "files/Percent.h"
#include "jobs/ChecksumFileNames.h"
#include "jobs/JobView.h"
#include "jobs/ToolsTask.h"
#include "program/Program.h"
#include "settings/SoundSink.h"

#include <utility>

namespace {

// Whether the checksum file of the checksum record is there; a name without a folder lies in
// the record's folder.
bool ChecksumFileExists(RunState& run)
{
    return GetFileInfo(run.Checksums.ChecksumFileName, FileFactsSettings{}, run.HoldEntryFolder().Descriptor()).Exists;
}

// A job opens the folders it works in afresh, and lets the last one go when it ends, so that
// no folder stays busy after the job (a medium it lies on could not be unmounted).
class EntryFolderForTheJob {
public:
    // The folder is released on entry as well as on exit, so a folder held from an earlier job is
    // not carried into this one.
    explicit EntryFolderForTheJob(FolderHandle& folder) : m_folder(folder) { m_folder.Release(); }
    ~EntryFolderForTheJob() { m_folder.Release(); }
    // Not copyable, so the release in the destructor runs once per guard.
    EntryFolderForTheJob(const EntryFolderForTheJob&) = delete;
    EntryFolderForTheJob& operator=(const EntryFolderForTheJob&) = delete;

private:
    FolderHandle& m_folder;
};

// Runs `action` when the scope ends, however it is left.
template <typename Action> class AtScopeEnd {
public:
    explicit AtScopeEnd(Action action) : m_action(std::move(action)) {}
    ~AtScopeEnd() { m_action(); }
    AtScopeEnd(const AtScopeEnd&) = delete;
    AtScopeEnd& operator=(const AtScopeEnd&) = delete;

private:
    Action m_action;
};

// The key of the one file of the fourth MD5 layout among the files written aside.
const std::string kWholeTreeFile;

} // namespace

JobEngine::JobEngine(Program& program, JobView& view, SoundSink& sounds)
    : m_program(program), m_view(view), m_sounds(sounds), m_checkRecord(program)
{}

JobEngine::~JobEngine() = default;

// The counters are copied at the moment the job ends.
JobResult JobEngine::Ended(JobEnd end, JobNotStartedReason reason) const
{
    return JobResult{end, reason, m_program.Run.Counters};
}

JobEntry& JobEngine::CurrentNode() const
{
    // Valid only after MakeCurrent. Both run loops check the queue slot for null before calling
    // it.
    return *m_program.Run.CurrentEntry;
}

void JobEngine::MakeCurrent(std::size_t index)
{
    m_program.Run.CurrentEntry = m_queue->Data(index);
}

void JobEngine::PrepareQueue(JobTree& tree)
{
    RunCounters& counters = m_program.Run.Counters;
    m_queue = &tree;
    m_view.ReportPhase(JobPhase::Preparing);
    counters.TotalFiles = 0;
    counters.RemainingFiles = 0;
    m_jobFiles.Clear();
    // The job's own checksum file is listed first; the entries then add theirs.
    m_jobFiles.Add(m_program.Run.Checksums.ChecksumFileName);
    m_view.BeginQueue();
    const auto last = static_cast<std::int64_t>(tree.Count()) - 1;
    std::string lastJobFile;
    for (std::size_t index = 0; index < tree.Count(); ++index) {
        const JobEntry* node = tree.Data(index);
        if (!node) continue;
        if (!node->IsFolder) counters.TotalFiles += 1;
        // Only a change of name is added, so consecutive entries that share a checksum file add it
        // once. A name that returns after a different one is passed to Add again.
        if (!node->ChecksumFileName.empty() && node->ChecksumFileName != lastJobFile) {
            lastJobFile = node->ChecksumFileName;
            m_jobFiles.Add(node->ChecksumFileName);
        }
        // Folders get kind -1; files get the kind FileKind derives from their name.
        m_view.AddQueueRow(*node, node->IsFolder ? -1 : FileKind(node->Name));
        // Runs from index 0 to last: with 5 entries, last is 4, so the final row reports
        // Percent(4, 4).
        m_view.SetPreparationProgress(Percent(static_cast<std::int64_t>(index), last));
    }
    counters.RemainingFiles = counters.TotalFiles;
    std::int64_t totalBytes = 0;
    // A second pass sums the sizes of file entries only; this is the total the rate measures
    // against.
    for (std::size_t index = 0; index < tree.Count(); ++index)
        if (const JobEntry* node = tree.Data(index); node && !node->IsFolder) totalBytes += node->Size;
    m_program.Run.Rate.Begin(totalBytes);
    m_bytesRead = 0;
    m_entryBytes = 0;
    m_entryBytesRead = 0;
    m_view.EndQueue(tree);
}

// Uses CLOCK_REALTIME rather than a monotonic clock, because the value is compared with file
// change times.
void JobEngine::BeginJob()
{
    ::clock_gettime(CLOCK_REALTIME, &m_jobBegan);
}

JobResult JobEngine::RunSingleJob()
{
    JobFlags& flags = m_program.Run.Flags;
    BeginJob();
    // Declared before PrepareQueue, so the entry folder is released before the job starts and
    // again on every return.
    const EntryFolderForTheJob folder(m_program.Run.EntryFolder);
    // FilesTree is dereferenced without a check and must be set by the caller.
    PrepareQueue(*FilesTree);
    m_view.ReportPhase(JobPhase::Checking);
    if (flags.Kind == JobKind::Verify) m_program.Log.WriteLog(LogEvent::VerifyJobStarted);
    if (flags.Kind == JobKind::Create) {
        m_program.Log.WriteLog(LogEvent::CreateJobStarted);
        m_program.Log.WriteLog(LogEvent::NewChecksumFileName);
    }
    // A replaced file is written aside and takes the old one's name once the job is complete;
    // a job ended before that drops it, and the old file stays whole.
    ChecksumList& rec = m_program.Run.Checksums;
    // Copied before the name may be swapped for the aside name, so the guard can put the real name
    // back.
    const std::string checksumFile = rec.ChecksumFileName;
    // std::exchange reads and clears the flag together, so a Replace answer applies to this one
    // job only.
    if (std::exchange(m_replaceAside, false))
        rec.ChecksumFileName = m_aside.Begin(kWholeTreeFile, rec.ChecksumFileFolder, checksumFile);
    // On completion PutAllInPlace has already run when this fires. On a stop or an exception
    // nothing was put in place, so the aside file is dropped and the old file stays whole.
    const AtScopeEnd dropUnfinished([this, &rec, checksumFile] {
        m_aside.DiscardAll();
        rec.ChecksumFileName = checksumFile;
    });
    StartReadAhead();
    // Guards are destroyed in reverse order: read-ahead stops first, then the aside files are
    // dropped, and the entry folder is released last.
    const AtScopeEnd stopReadingAhead([this] { StopReadAhead(); });
    for (std::size_t index = 0; index < m_queue->Count(); ++index) {
        // Pending UI events are handled before each entry, so a button press has set its flag by
        // the time the entry is looked at.
        m_program.Host.ProcessEvents();
        if (!m_queue->Data(index)) continue;
        MakeCurrent(index);
        if (CurrentNode().IsFolder) continue;
        if (!ProcessEntry(index)) {
            m_checkRecord.Finish();
            m_view.ReportPhase(JobPhase::Stopped);
            return Ended(JobEnd::Stopped);
        }
    }
    // Done before Finish and the summary, so the new file takes the old name only when every entry
    // has succeeded.
    m_aside.PutAllInPlace();
    m_checkRecord.Finish();
    m_sounds.PlaySoundEvent(SoundEvent::TaskComplete, false);
    ShowSummary();
    return Ended(JobEnd::Completed);
}

JobResult JobEngine::StartCreateJob()
{
    ChecksumList& rec = m_program.Run.Checksums;
    JobFlags& flags = m_program.Run.Flags;
    // The custom name gets its checksum extension before either path uses it.
    Choices.CustomFileName = ApplyChecksumExtension(rec, Choices.CustomFileName);
    // The fourth MD5 layout writes one file for the whole tree, so even this create runs as a
    // multi-directory Tools create over FilesTree. Its destination is the first node's text plus a
    // delimiter; an empty tree gives an empty destination, and RunMultiJob returns
    // NothingSelected.
    if (rec.Layout == ChecksumLayout::Md5Tree) {
        Choices.Task = ToolsTask::Create;
        Choices.IfExists = ExistingFile::Ask;
        Choices.Layout = ChecksumLayout::Md5Tree;
        const std::string destination =
            FilesTree->Empty() ? std::string() : IncludeTrailingDelimiter((*FilesTree)[0].Text);
        Choices.TreeFileFolder = destination;
        flags.MD5V4DestinationFolder = destination;
        const JobResult result = RunMultiJob(*FilesTree);
        // RunMultiJob sets MultiMode; it is reset here so a later single job does not run in multi
        // mode.
        flags.MultiMode = false;
        return result;
    }
    // An import continues an existing file, so it asks no replace question.
    if (flags.ImportMode) return RunSingleJob();
    const ReplaceAnswer answer = ConfirmReplace();
    if (answer == ReplaceAnswer::GoOn) {
        // GoOn also comes back when no file exists. The aside path is chosen only when
        // ChecksumFileReplaceable agrees, and RunSingleJob consumes the flag.
        m_replaceAside = ChecksumFileReplaceable(m_program.Run);
        return RunSingleJob();
    }
    if (answer == ReplaceAnswer::Cancel) {
        m_view.ReportPhase(JobPhase::ReplaceRefused);
        return Ended(JobEnd::NotStarted, JobNotStartedReason::ChecksumFileKept);
    }
    // Stop is the only remaining answer; it ends the job without the Cancel page.
    return Ended(JobEnd::Stopped);
}

JobResult JobEngine::RunMultiJob(JobTree& tree)
{
    // An empty selection is no task: nothing is shown, logged or counted, and no summary claims
    // a success; the caller stays where the selection is made.
    if (tree.Empty()) return Ended(JobEnd::NotStarted, JobNotStartedReason::NothingSelected);
    RunState& run = m_program.Run;
    JobFlags& flags = run.Flags;
    ChecksumList& rec = run.Checksums;
    BeginJob();
    // Cleared so that folder starts are detected afresh in this run.
    run.LastFolder.clear();
    m_createdFolders.clear();
    const EntryFolderForTheJob folder(run.EntryFolder);
    PrepareQueue(tree);
    m_program.Log.Clear();
    flags.MultiMode = true;
    // A Cancel left over from an earlier job must not stop this one.
    flags.CancelRequested = false;

    const ToolsTask task = Choices.Task;
    flags.MissingFileMode = task == ToolsTask::MissingFiles;
    if (task == ToolsTask::Verify || task == ToolsTask::TimerVerify) {
        flags.Kind = JobKind::Verify;
        m_view.ReportPhase(JobPhase::Checking);
    } else if (task == ToolsTask::Create) {
        flags.Kind = JobKind::Create;
        m_view.ReportPhase(JobPhase::Checking);
    } else {
        m_view.ReportPhase(JobPhase::ScanningForMissingFiles);
    }

    const bool oneFile = rec.Layout == ChecksumLayout::Md5Tree && task == ToolsTask::Create;
    if (oneFile) rec.ChecksumFileName = Choices.TreeFileFolder + Choices.TreeFileName;
    // A file continued by import keeps what it holds.
    if (oneFile && !flags.ImportMode) {
        // With Ask, the one file is asked about once here; with Replace, no question is asked.
        if (Choices.IfExists == ExistingFile::Ask) {
            const ReplaceAnswer answer = ConfirmReplace();
            if (answer != ReplaceAnswer::GoOn) {
                m_view.ReportPhase(JobPhase::ToolsJobStopped);
                return answer == ReplaceAnswer::Cancel
                           ? Ended(JobEnd::NotStarted, JobNotStartedReason::ChecksumFileKept)
                           : Ended(JobEnd::Stopped);
            }
            m_view.ReportPhase(JobPhase::Checking);
        }
        if (ChecksumFileReplaceable(run)) {
            // Appending to the old file would mix old entries into the new one: the new one is
            // written aside and replaces it at the end.
            rec.ChecksumFileName = m_aside.Begin(kWholeTreeFile, std::string(), rec.ChecksumFileName);
        } else if (Choices.IfExists != ExistingFile::Ask && ChecksumFileExists(run)) {
            // Reached only for Replace without a question on an existing file that cannot go
            // aside. The dialog is shown unless the timer menu is active. Aborted stops the job;
            // any other failure leaves it unstarted with the file kept.
            const FileActionResult deleted =
                DeleteFileWithDialog(m_program, rec.ChecksumFileName, !flags.TimerMenuActive);
            m_program.Log.WriteLog(LogEvent::DeletingChecksumFile);
            if (deleted != FileActionResult::Done) {
                m_view.ReportPhase(JobPhase::ToolsJobStopped);
                return deleted == FileActionResult::Aborted
                           ? Ended(JobEnd::Stopped)
                           : Ended(JobEnd::NotStarted, JobNotStartedReason::ChecksumFileKept);
            }
        }
    }
    // Whatever is still aside when the job ends early is dropped; the old files stay. The one
    // file of the fourth MD5 layout is known by its own name again.
    const AtScopeEnd dropUnfinished([this, &rec, oneFile, oneFileName = Choices.TreeFileFolder + Choices.TreeFileName] {
        // oneFileName is captured by value when the guard is made, so the restore uses this job's
        // folder and name even if Choices changes later.
        m_aside.DiscardAll();
        if (oneFile) rec.ChecksumFileName = oneFileName;
    });
    // For a create, each folder path maps to the index of its last file entry, because later
    // entries overwrite earlier ones. For example, entries 3, 4 and 7 in folder A give A→7.
    m_lastEntryOfFolder.clear();
    if (task == ToolsTask::Create)
        for (std::size_t index = 0; index < tree.Count(); ++index)
            if (const JobEntry* entry = tree.Data(index); entry && !entry->IsFolder)
                m_lastEntryOfFolder[entry->FilePath] = index;

    StartReadAhead();
    const AtScopeEnd stopReadingAhead([this] { StopReadAhead(); });
    for (std::size_t index = 0; index < tree.Count(); ++index) {
        m_program.Host.ProcessEvents();
        if (!tree.Data(index)) continue;
        MakeCurrent(index);
        const JobEntry& node = CurrentNode();
        // The scan sees every non-null entry, folders included, and nothing else runs for it.
        if (task == ToolsTask::MissingFiles) {
            ScanMissingFiles(index);
            continue;
        }
        if (node.IsFolder) {
            run.LastFolder = node.FilePath;
            continue;
        }
        // A file whose FilePath differs from LastFolder starts its folder. The cached check record
        // is released, and the folder's checksum file is named or loaded first.
        if (node.FilePath != run.LastFolder) {
            m_checkRecord.Release();
            bool runs = false;
            if (task == ToolsTask::Create) {
                const ReplaceAnswer answer = CreateFolderStart(index);
                // Only Stop ends the whole job. Cancel leaves this file out (runs stays false) and
                // the loop goes on.
                if (answer == ReplaceAnswer::Stop) {
                    m_checkRecord.Finish();
                    m_view.ReportPhase(JobPhase::ToolsJobStopped);
                    return Ended(JobEnd::Stopped);
                }
                runs = answer == ReplaceAnswer::GoOn;
            } else {
                runs = VerifyFolderStart(index);
            }
            if (!runs) continue;
        }
        if (!ProcessEntry(index)) {
            m_checkRecord.Finish();
            // Under the timer menu, the Stopped page is not shown.
            if (!flags.TimerMenuActive) m_view.ReportPhase(JobPhase::ToolsJobStopped);
            return Ended(JobEnd::Stopped);
        }
        const std::string& entryFolder = tree.Data(index)->FilePath;
        // After a folder's last file, that folder's new checksum file replaces its old one without
        // waiting for the end of the job. With A→7, this happens right after entry 7.
        if (const auto last = m_lastEntryOfFolder.find(entryFolder);
            last != m_lastEntryOfFolder.end() && last->second == index)
            m_aside.PutInPlace(entryFolder);
    }
    // Whatever is still aside, such as the single whole-tree file, is put in place only on
    // completion.
    m_aside.PutAllInPlace();
    m_checkRecord.Finish();
    m_sounds.PlaySoundEvent(SoundEvent::TaskComplete, false);
    // The missing-file scan shows its list page instead of the summary.
    if (flags.MissingFileMode) m_view.ReportPhase(JobPhase::MissingFilesListed);
    else ShowSummary();
    return Ended(JobEnd::Completed);
}

bool JobEngine::VerifyFolderStart(std::size_t index)
{
    RunState& run = m_program.Run;
    const JobEntry& node = *m_queue->Data(index);
    // If the folder cannot be entered, the caller skips this file.
    if (!EnterFolder(m_program, node.FilePath)) return false;
    ChecksumList& rec = run.Checksums;
    rec.ChecksumFileName = node.ChecksumFileName;
    const std::string path = JoinedPath(node.FilePath, node.ChecksumFileName);
    // The result is stored in the public ChecksumFileLoaded.
    ChecksumFileLoaded = LoadChecksumFile(m_program, path, m_checkRecordInfo);
    if (!ChecksumFileLoaded) {
        // The entries still carry their expected checksums and what they are of.
        const HashKind kind = ExpectedKindOf(node);
        // CRC32 means the SFV family; any other kind means the digest family with that kind.
        run.Flags.Family = kind == HashKind::Crc32 ? ListFamily::Sfv : ListFamily::Digest;
        if (run.Flags.Family == ListFamily::Digest) rec.Digest = kind;
    }
    // The good count and byte total are reset for each folder.
    run.Counters.GoodSingle = 0;
    run.Counters.TotalBytes = 0;
    m_program.Log.WriteLog(LogEvent::VerifyJobStarted);
    return true;
}

ReplaceAnswer JobEngine::CreateFolderStart(std::size_t index)
{
    RunState& run = m_program.Run;
    ChecksumList& rec = run.Checksums;
    const JobEntry& node = *m_queue->Data(index);
    // Cancel here makes the caller leave this file out.
    if (!EnterFolder(m_program, node.FilePath)) return ReplaceAnswer::Cancel;
    // The fourth MD5 layout writes the one file that the start of the run handled.
    if (rec.Layout == ChecksumLayout::Md5Tree) {
        rec.ChecksumFileName = MultiChecksumFileName(Choices, node, DigestExtension(rec.Digest));
        m_program.Log.WriteLog(LogEvent::CreateJobStarted);
        m_program.Log.WriteLog(LogEvent::NewChecksumFileName);
        // A nonempty aside name means the whole-tree file is being written aside, so the record
        // switches to that name.
        if (const std::string aside = m_aside.WrittenName(kWholeTreeFile); !aside.empty()) rec.ChecksumFileName = aside;
        return ReplaceAnswer::GoOn;
    }
    // A folder whose files come back after one of its subfolders goes on with its own file.
    const auto started = m_createdFolders.find(node.FilePath);
    if (started != m_createdFolders.end()) {
        // A folder left out earlier was stored with an empty name, so its later files are left out
        // without asking again.
        if (started->second.empty()) return ReplaceAnswer::Cancel;
        rec.ChecksumFileName = started->second;
        return ReplaceAnswer::GoOn;
    }
    rec.ChecksumFileName = MultiChecksumFileName(Choices, node, DigestExtension(rec.Digest));
    m_program.Log.WriteLog(LogEvent::CreateJobStarted);
    m_program.Log.WriteLog(LogEvent::NewChecksumFileName);
    ReplaceAnswer answer = ReplaceAnswer::GoOn;
    // The question, or the delete of an existing file, is skipped only when Replace was chosen and
    // the file can go aside.
    if (Choices.IfExists != ExistingFile::Replace || !ChecksumFileReplaceable(run))
        answer = CheckExistingChecksumFile();
    // Replace, asked or not, leaves the old file until the folder's new one is complete.
    if (answer == ReplaceAnswer::GoOn && ChecksumFileReplaceable(run))
        rec.ChecksumFileName = m_aside.Begin(node.FilePath, node.FilePath, rec.ChecksumFileName);
    // Stored after the aside switch, so a folder resumed later keeps writing to the aside name.
    // Any answer but GoOn stores an empty name.
    m_createdFolders[node.FilePath] = answer == ReplaceAnswer::GoOn ? rec.ChecksumFileName : std::string();
    return answer;
}

void JobEngine::ScanMissingFiles(std::size_t index)
{
    const JobEntry& node = *m_queue->Data(index);
    const std::string& name = node.ChecksumFileName;
    // An entry without a checksum file name has nothing to scan.
    if (name.empty()) return;
    // m_processed mirrors the public vector and is rebuilt from it whenever their sizes differ.
    if (m_processed.size() != ProcessedChecksumFiles.size())
        m_processed = {ProcessedChecksumFiles.begin(), ProcessedChecksumFiles.end()};
    // A name already in the set was scanned before, so it is not loaded twice.
    if (!m_processed.insert(name).second) return;
    ProcessedChecksumFiles.push_back(name);
    const std::string path = JoinedPath(node.FilePath, name);
    CheckRecordInfo checkInfo;
    // The load's result is not checked; the record's MissingFileList is read afterwards.
    LoadChecksumFile(m_program, path, checkInfo);
    const std::vector<std::string>& missing = m_program.Run.Checksums.MissingFileList;
    if (!missing.empty()) m_view.AddMissingFiles(node.FilePath, missing);
}

ReplaceAnswer JobEngine::ConfirmReplace()
{
    RunState& run = m_program.Run;
    const ChecksumList& rec = run.Checksums;
    // Cleared before any return, so a decision left from an earlier question cannot end this wait.
    run.ReplaceDecision.Decided = false;
    const bool stopVisible = run.Flags.MultiMode && rec.Layout != ChecksumLayout::Md5Tree;
    // With no existing file, the answer is GoOn without a question.
    if (!ChecksumFileExists(run)) return ReplaceAnswer::GoOn;
    m_view.ReportPhase(JobPhase::AskingToReplace);
    m_view.SetNavigationVisible(false);
    // Only the part after the last '/' is shown: "a/b/x.sfv" gives "x.sfv", and a name without a
    // slash is shown whole.
    const std::size_t slash = rec.ChecksumFileName.rfind('/');
    const std::string fileName =
        slash == std::string::npos ? rec.ChecksumFileName : rec.ChecksumFileName.substr(slash + 1);
    const std::string filePath =
        rec.Layout == ChecksumLayout::Md5Tree ? Choices.TreeFileFolder : rec.ChecksumFileFolder;
    m_view.ShowFileExists(fileName, filePath, stopVisible);
    m_program.Log.WriteLog(LogEvent::ChecksumFileExists);
    while (!run.ReplaceDecision.Decided) m_view.WaitForDecision(JobWait::Replace);
    // WaitForDecision is called repeatedly until a button's Decide sets Decided.
    const ReplaceAnswer answer = run.ReplaceDecision.Value;
    // Stop is logged as ProcessAborted.
    m_program.Log.WriteLog(answer == ReplaceAnswer::GoOn     ? LogEvent::OverwriteAllowed
                           : answer == ReplaceAnswer::Cancel ? LogEvent::OverwriteRefused
                                                             : LogEvent::ProcessAborted);
    m_view.SetNavigationVisible(true);
    return answer;
}

ReplaceAnswer JobEngine::CheckExistingChecksumFile()
{
    ChecksumList& rec = m_program.Run.Checksums;
    if (Choices.IfExists == ExistingFile::Ask) {
        const ReplaceAnswer answer = ConfirmReplace();
        // After a question, the phase goes back to Checking whatever the answer was.
        m_view.ReportPhase(JobPhase::Checking);
        return answer;
    }
    if (!ChecksumFileExists(m_program.Run)) return ReplaceAnswer::GoOn;
    // This is Replace without a question on an existing file: it is deleted, with the dialog
    // unless the timer menu is active.
    return ReplaceAnswerOf(DeleteFileWithDialog(m_program, rec.ChecksumFileName, !m_program.Run.Flags.TimerMenuActive));
}

void JobEngine::ShowSummary()
{
    JobFlags& flags = m_program.Run.Flags;
    m_view.ShowSummary(m_program.Run.Counters);
    // After the summary, Kind returns to None and the scan buttons are disabled.
    flags.Kind = JobKind::None;
    m_view.SetScanButtonsEnabled(false);
    m_view.ReportPhase(JobPhase::Finished);
}
