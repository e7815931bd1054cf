#include "jobs/JobEngine.h"
#include "jobs/JobButtons.h"

#include "checksumfile/ChecksumFileWriter.h"
#include "checksumfile/ChecksumLayout.h"
#include "checksumfile/LineEncoding.h"
#include "engine/FileHashing.h"
#include "engine/ReadAhead.h"
#include "files/CheckRecordValue.h"
#include "files/CompleteTag.h"
#include "files/FileInfo.h"
#include "files/FileOperations.h"
#include "files/MarkerFiles.h"
#include "files/PathHelpers.h"
#include "files/Percent.h"
#include "host/FileProgress.h"
#include "jobs/EngineContextFor.h"
#include "jobs/JobView.h"
#include "platform/FileAttributes.h"
#include "platform/SystemErrorText.h"
#include "program/Program.h"
#include "settings/SoundSink.h"

#include <algorithm>
#include <cerrno>
#include <functional>
#include <optional>

namespace {

// What the look at an entry found: the engines' results, and beyond them that the check
// record already lists the file as good, or that the file is missing. None: no engine ran.
enum class EntryRead { None, Computed, Cancelled, Skipped, IOError, RecordedAsVerified, Missing };

EntryRead ReadOf(FileHashResult result)
{
    switch (result) {
    case FileHashResult::Computed: return EntryRead::Computed;
    case FileHashResult::Cancelled: return EntryRead::Cancelled;
    case FileHashResult::Skipped: return EntryRead::Skipped;
    case FileHashResult::IOError: return EntryRead::IOError;
    }
    return EntryRead::IOError;
}

// The view's per-file bar, seen by the engines after every block; it also lets the check
// record reach the disk while a large file is read.
class ProgressWithWriteBack : public FileProgress {
public:
    ProgressWithWriteBack(FileProgress* bar, CheckRecordCache& record, std::function<void(int)> readPart)
        : m_bar(bar), m_record(record), m_readPart(std::move(readPart))
    {}
    bool ShowsPosition() const override { return true; }
    void SetPosition(int percent) override
    {
        m_record.FlushIfDue();
        m_readPart(percent);
        if (m_bar && m_bar->ShowsPosition()) m_bar->SetPosition(percent);
    }

private:
    FileProgress* m_bar;
    CheckRecordCache& m_record;
    std::function<void(int)> m_readPart;
};

// The error of a file gone since the list was read, or of a link that leads nowhere.
bool IsMissingFile(const std::optional<FileError>& error)
{
    return error && error->Kind == FileErrorKind::System && error->Errno == ENOENT;
}

// A name of the folder itself, not of a place above or below it.
bool IsBareName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

} // namespace

bool JobEngine::ProcessEntry(std::size_t index)
{
    RunState& run = m_program.Run;
    JobFlags& flags = run.Flags;
    m_view.SetNextEnabled(false);
    MakeCurrent(index);
    JobEntry& node = CurrentNode();
    // The entry before that got no outcome of its own (an I/O error ignored) is not read.
    SettleEntryBytes(false);
    m_entryBytes = node.Size;
    run.LastFolder = node.FilePath;
    run.Checksums.ChecksumFileFolder = ExcludeTrailingDelimiter(node.FilePath);

    PlanReadAhead(index);

    const std::string fullPath = JoinedPath(node.FilePath, node.Name);
    FileEntry entry;
    const FileFactsSettings factsSettings = ReadFileFactsSettings(m_program.Config, m_program.Messages);
    // The file is looked at where it will be read: in the folder held open. This look also
    // tells whether a worker's checksum is still the file's.
    m_entryInsideFolder = false;
    if (run.HoldEntryFolder().Held()) {
        const std::string inFolder = node.Name.starts_with('/') ? node.Name : "./" + node.Name;
        run.LastFileFacts = GetFileInfo(inFolder, factsSettings, entry, run.EntryFolder.Descriptor());
        run.LastFileFacts.FullName = fullPath;
        m_entryInsideFolder =
            entry.Found && !entry.IsLink &&
            (IsBareName(node.Name) || m_insideFolders.FolderLiesInside(run.Checksums.ChecksumFileFolder,
                                                                       run.EntryFolder.Descriptor(), node.Name));
    } else {
        run.LastFileFacts = GetFileInfo(fullPath, factsSettings, entry);
    }
    bool seenRegular = entry.Found && (entry.Attributes & (kAttrDirectory | kAttrSystem)) == 0;
    // The file as this look found it is what the record will vouch for: a change after the look
    // changes its times, so the record no longer speaks for it.
    m_verifiedValue = VerifiedValue(
        entry.Found && IsSettled(entry.State, m_jobBegan) ? std::optional<FileState>(entry.State) : std::nullopt);
    m_takenFromRecord = false;
    bool firstAttempt = true;
    ShowProgress();
    m_program.Log.WriteLog(LogEvent::ReadingFile);

    // The node of a checksum file that cannot be read stands for no entry: never hash it,
    // judge it or act on it.
    if (!node.ChecksumFileReadable) {
        run.Counters.RemainingFiles -= 1;
        return !flags.CancelRequested;
    }
    if (flags.Kind == JobKind::Verify && ShowUnjudgedEntry(index, fullPath, entry)) return !flags.CancelRequested;

    while (true) {
        EntryRead result = EntryRead::None;
        std::string checksum;
        // Names are relative to the entry's folder, held open: a wrong file must never be read,
        // renamed or deleted in its place.
        if (!HoldEntryFolder()) {
            result = EntryRead::IOError;
        } else if (flags.Kind != JobKind::Create && flags.QuickVerifyMode && m_checkRecord.IsVerified(node.Name)) {
            result = EntryRead::RecordedAsVerified;
        } else if (node.FileMissing) {
            result = EntryRead::Missing;
        } else {
            ProgressWithWriteBack progress(m_view.FileProgressBar(), m_checkRecord,
                                           [this](int percent) { ReadPartOfEntry(percent); });
            EngineContext context = EngineContextFor(m_program, &progress);
            context.NameSeenRegular = seenRegular;
            const int folder = run.EntryFolder.Descriptor();
            std::optional<FileHashResult> hashedAhead;
            const HashKind kind = JobHashKind(flags, run.Checksums);
            if (m_readAhead && firstAttempt && flags.Family != ListFamily::None)
                hashedAhead = TakeHashedAhead(context, *m_readAhead, index, kind, entry.State, checksum);
            if (hashedAhead) {
                result = ReadOf(*hashedAhead);
            } else {
                if (flags.Family == ListFamily::Digest)
                    result = ReadOf(GetFileDigest(context, kind, folder, node.Name, checksum));
                if (flags.Family == ListFamily::Sfv)
                    result = ReadOf(GetFileCRC32(context, folder, node.Name, checksum));
            }
        }
        // A file gone since the list was read, or a link that leads nowhere, is missing.
        if (result == EntryRead::IOError && flags.Kind == JobKind::Verify && IsMissingFile(run.Checksums.LastError))
            result = EntryRead::Missing;
        // A retry looks at the file afresh and reads it itself.
        seenRegular = false;
        firstAttempt = false;
        if (!checksum.empty()) node.ComputedChecksum = checksum;

        if (result == EntryRead::Cancelled) {
            flags.CheckingInProgress = false;
            return false;
        }
        if (result == EntryRead::Computed && flags.Kind == JobKind::Create) {
            const std::string& entryName = run.Checksums.Layout == ChecksumLayout::Md5Tree ? fullPath : node.Name;
            const ChecksumWriteResult written = WriteChecksumLine(m_program, node.ComputedChecksum, entryName);
            if (written == ChecksumWriteResult::Cancelled) return false;
            // A line that did not reach the file is no written entry: ask like a read error.
            if (written == ChecksumWriteResult::Failed) result = EntryRead::IOError;
            else
                ShowOutcome(written == ChecksumWriteResult::NameNotHeld ? EntryOutcome::NotWritten
                                                                        : EntryOutcome::Written,
                            index);
        }
        if (result == EntryRead::IOError) {
            const IOErrorAnswer answer = WaitIOErrorDecision(index);
            if (answer == IOErrorAnswer::Cancel) return false;
            if (answer == IOErrorAnswer::Retry) {
                m_entryInsideFolder = false;
                continue;
            }
        }
        if (result == EntryRead::RecordedAsVerified) {
            // Told apart from a file read and found good, so that a person sees what was read.
            m_takenFromRecord = true;
            run.OutcomeNote = m_program.Messages.Text(Msg::ResultCheckedBefore);
            ShowOutcome(EntryOutcome::Correct, index);
            run.OutcomeNote.clear();
            m_takenFromRecord = false;
        }
        if (result == EntryRead::Computed && flags.Kind == JobKind::Verify)
            ShowOutcome(node.ComputedChecksum == node.ExpectedChecksum ? EntryOutcome::Correct : EntryOutcome::Wrong,
                        index);
        if (result == EntryRead::Skipped) ShowOutcome(EntryOutcome::Skipped, index);
        if (result == EntryRead::Missing) ShowOutcome(EntryOutcome::Missing, index);
        break;
    }

    if (flags.Kind == JobKind::Verify) MaybeCreateCompleteTag();
    return !flags.CancelRequested;
}

bool JobEngine::HoldEntryFolder()
{
    RunState& run = m_program.Run;
    if (run.HoldEntryFolder().Held()) return true;
    const int error = errno;
    run.Checksums.LastError =
        FileError{.Kind = FileErrorKind::System, .Errno = error, .Message = SystemErrorText(error)};
    return false;
}

bool JobEngine::ShowUnjudgedEntry(std::size_t index, const std::string& fullPath, const FileEntry& entry)
{
    RunState& run = m_program.Run;
    if (!IsWellFormedChecksum(CurrentNode().ExpectedChecksum, JobHashKind(run.Flags, run.Checksums))) {
        ShowOutcomeWithNote(EntryOutcome::InvalidEntry, index, Msg::EntryWithoutChecksum);
        return true;
    }
    // "md5sum * > all.md5", run twice, lists all.md5 itself: judging it would condemn it.
    if (m_jobFiles.Holds(entry) || IsMarkerFile(fullPath)) {
        run.Checksums.JobFileEntries += 1;
        ShowOutcomeWithNote(EntryOutcome::Skipped, index, Msg::EntryIsJobFile);
        MaybeCreateCompleteTag();
        return true;
    }
    return false;
}

void JobEngine::ShowOutcomeWithNote(EntryOutcome outcome, std::size_t index, Msg note)
{
    RunState& run = m_program.Run;
    run.OutcomeNote = m_program.Messages.Text(note);
    m_program.Log.LogSubject = run.OutcomeNote + " :";
    m_program.Log.LogFolder = CurrentNode().Name;
    m_program.Log.WriteLog(LogEvent::Error);
    ShowOutcome(outcome, index);
    run.OutcomeNote.clear();
}

void JobEngine::MaybeCreateCompleteTag()
{
    const ChecksumList& rec = m_program.Run.Checksums;
    // Only a loaded checksum file with entries, every one of them good, completes a folder.
    if (!ChecksumFileLoaded || rec.FileName.empty()) return;
    const auto judged =
        static_cast<std::int64_t>(rec.FileName.size() - std::min(rec.JobFileEntries, rec.FileName.size()));
    if (judged != m_program.Run.Counters.GoodSingle) return;
    CreateCompleteTag(m_program, m_checkRecord, m_checkRecordInfo, Choices.DebugMode);
}

void JobEngine::ShowOutcome(EntryOutcome outcome, std::size_t index)
{
    RunState& run = m_program.Run;
    RunCounters& counters = run.Counters;
    MakeCurrent(index);
    JobEntry& node = CurrentNode();
    m_view.SetOutcome(index, outcome, node);
    switch (outcome) {
    case EntryOutcome::Correct: SettleEntryBytes(!m_takenFromRecord); break;
    case EntryOutcome::Wrong:
    case EntryOutcome::Written:
    case EntryOutcome::NotWritten: SettleEntryBytes(true); break;
    case EntryOutcome::Skipped: SettleEntryBytes(false); break;
    case EntryOutcome::IOError: break; // it may be read again
    default: SettleEntryBytes(false); break;
    }
    switch (outcome) {
    case EntryOutcome::Correct:
        counters.Good += 1;
        counters.GoodSingle += 1;
        counters.RemainingFiles -= 1;
        counters.TotalBytes += node.Size;
        // A line taken from the record stays as it is: it holds the file as it was read.
        if (!m_takenFromRecord) m_checkRecord.MarkVerified(node.Name, m_entryInsideFolder, m_verifiedValue);
        m_program.Log.WriteLog(LogEvent::FileCorrect);
        RemoveMissingMarker(m_program, node.Name);
        m_sounds.PlaySoundEvent(SoundEvent::FileCorrect, false);
        if (!m_takenFromRecord) m_view.AddComputedChecksum(index, node.ComputedChecksum);
        break;
    case EntryOutcome::Wrong:
        counters.Bad += 1;
        counters.RemainingFiles -= 1;
        counters.TotalBytes += run.LastFileFacts.Size;
        // A quick verify must read a file found wrong again.
        m_checkRecord.UnmarkVerified(node.Name);
        m_view.AddBadFile(JoinedPath(run.Checksums.ChecksumFileFolder, node.Name));
        m_program.Log.WriteLog(LogEvent::FileWrong);
        m_view.AddComputedChecksum(index, node.ComputedChecksum);
        HandleBadFile(index);
        break;
    case EntryOutcome::Skipped:
        counters.Skipped += 1;
        counters.RemainingFiles -= 1;
        counters.TotalBytes += run.LastFileFacts.Size;
        m_program.Log.WriteLog(LogEvent::FileSkipped);
        m_sounds.PlaySoundEvent(SoundEvent::FileSkipped, false);
        run.Flags.SkipRequested = false;
        break;
    case EntryOutcome::Written:
        if (!IsValidUtf8(node.Name)) counters.NamesNotUtf8 += 1;
        counters.Good += 1;
        counters.GoodSingle += 1;
        counters.RemainingFiles -= 1;
        m_program.Log.WriteLog(LogEvent::ChecksumWritten);
        m_sounds.PlaySoundEvent(SoundEvent::ChecksumWritten, false);
        m_view.AddComputedChecksum(index, node.ComputedChecksum);
        break;
    case EntryOutcome::IOError:
        m_program.Log.WriteLog(LogEvent::IOError);
        m_sounds.PlaySoundEvent(SoundEvent::IOError, false);
        break;
    case EntryOutcome::Missing:
        counters.MissingFiles += 1;
        counters.RemainingFiles -= 1;
        // Whatever comes back under the name later is another file until it is read.
        m_checkRecord.Forget(node.Name);
        m_program.Log.WriteLog(LogEvent::FileMissing);
        break;
    case EntryOutcome::NotWritten:
        counters.NotWritten += 1;
        counters.RemainingFiles -= 1;
        m_program.Log.LogSubject = FileErrorMessage(run.Checksums.LastError);
        m_program.Log.WriteLog(LogEvent::ChecksumNotWritten);
        m_sounds.PlaySoundEvent(SoundEvent::IOError, false);
        break;
    case EntryOutcome::InvalidEntry:
        counters.InvalidEntries += 1;
        counters.RemainingFiles -= 1;
        m_sounds.PlaySoundEvent(SoundEvent::IOError, false);
        break;
    default: break;
    }
    ShowProgress();
    m_view.FocusEntry(index);
}

void JobEngine::SettleEntryBytes(bool read)
{
    TransferRate& rate = m_program.Run.Rate;
    // Of a file not read to its end (skipped, missing, taken from the record) only the part
    // read counts; the rest is off the total.
    if (read) {
        m_bytesRead += m_entryBytes;
    } else {
        m_bytesRead += m_entryBytesRead;
        rate.Drop(m_entryBytes - m_entryBytesRead);
    }
    m_entryBytes = 0;
    m_entryBytesRead = 0;
    rate.Advance(m_bytesRead);
}

void JobEngine::ReadPartOfEntry(int percent)
{
    m_entryBytesRead = m_entryBytes * std::clamp(percent, 0, 100) / 100;
    // The labels follow a long file as often as a new figure is taken.
    if (m_program.Run.Rate.Advance(m_bytesRead + m_entryBytesRead)) ShowProgress();
}

void JobEngine::ShowProgress()
{
    RunState& run = m_program.Run;
    const RunCounters& counters = run.Counters;
    JobProgressText text;
    text.RemainingFiles = m_program.Messages.Text(Msg::LabelRemaining) + " " + std::to_string(counters.RemainingFiles);
    text.FileName = run.CurrentEntry ? run.CurrentEntry->Name : std::string();
    text.SourceDir = run.Checksums.ChecksumFileFolder;
    text.QueuePercent = Percent(counters.TotalFiles - counters.RemainingFiles, counters.TotalFiles);
    text.FilesDone = counters.TotalFiles - counters.RemainingFiles;
    text.FilesTotal = counters.TotalFiles;
    TransferRate& rate = run.Rate;
    rate.Advance(m_bytesRead + m_entryBytesRead);
    text.BytesDone = rate.DoneBytes();
    text.BytesTotal = rate.TotalBytes();
    text.BytesPerSecond = rate.BytesPerSecond();
    text.SecondsLeft = rate.SecondsLeft();
    m_labelFileName = text.FileName;
    m_labelSourceDir = text.SourceDir;
    m_view.ShowProgress(text);
    m_program.Host.ProcessEvents();
}

IOErrorAnswer JobEngine::WaitIOErrorDecision(std::size_t index)
{
    RunState& run = m_program.Run;
    JobFlags& flags = run.Flags;
    const auto caption = [&] {
        const std::optional<FileError>& error = run.Checksums.LastError;
        return m_program.Messages.Text(Msg::Errors_Error) + " " + std::to_string(FileErrorNumber(error)) + " (" +
               FileErrorMessage(error) + ")";
    };
    if (flags.Unattended) {
        // Counted as an I/O error, as Ignore does, and the run goes on.
        m_program.Log.WriteUnattendedProblem(caption() + " : " + m_labelFileName, run.Checksums.ChecksumFileFolder);
        ShowOutcome(EntryOutcome::IOError, index);
        PressIOErrorIgnore(run);
        flags.SkipRequested = false;
        return IOErrorAnswer::Ignore;
    }
    // Nobody knows how long the user takes: what is recorded so far goes to disk now.
    m_checkRecord.MakeDurable();
    m_view.ShowBottomPage(BottomPage::IOError);
    m_view.ShowIOErrorPanel(caption(), m_labelFileName, run.Checksums.ChecksumFileFolder);
    ShowOutcome(EntryOutcome::IOError, index);
    std::optional<IOErrorAnswer> answer;
    while (!answer) {
        if (flags.CancelRequested) answer = IOErrorAnswer::Cancel;
        else if (flags.RetryRequested) answer = IOErrorAnswer::Retry;
        else if (flags.SkipRequested) answer = IOErrorAnswer::Ignore;
        else m_view.WaitForDecision(JobWait::IOError);
    }
    m_view.ShowBottomPage(BottomPage::Buttons);
    flags.CancelRequested = false;
    flags.RetryRequested = false;
    flags.SkipRequested = false;
    return *answer;
}

void JobEngine::HandleBadFile(std::size_t index)
{
    JobFlags& flags = m_program.Run.Flags;
    m_sounds.PlaySoundEvent(SoundEvent::WrongChecksum, false);
    const BadFileAction action = flags.TimerMenuActive
                                     ? m_program.Config.Get<BadFileAction>(Setting::TimerBadFileAction)
                                     : m_program.Config.Get<BadFileAction>(Setting::BadFileAction);
    // Nobody watches a timer run: it never asks, and never gets the confirming delete.
    const bool ask = !flags.TimerMenuActive;
    const std::string name = m_labelFileName;
    FileActionResult result = FileActionResult::NotDone;
    if (action == BadFileAction::Rename) {
        result = RenameFileWithDialog(m_program, name, name + ".BAD");
        // The result list shows the file under the name it now has.
        if (result == FileActionResult::Done) m_view.ShowRenamedEntry(index, name + ".BAD");
    } else if (action == BadFileAction::Delete) result = DeleteEntryFileWithDialog(m_program, name, ask);
    else if (action == BadFileAction::ConfirmDelete && ask) ConfirmDeleteBadFile(name);
    if (result == FileActionResult::Aborted) flags.CancelRequested = true;
}

void JobEngine::ConfirmDeleteBadFile(const std::string& name)
{
    RunState& run = m_program.Run;
    run.DeleteDecision.Decided = false;
    m_checkRecord.MakeDurable();
    m_view.ShowBottomPage(BottomPage::ConfirmDelete);
    m_view.ShowDeletePanel(m_labelFileName, m_labelSourceDir, m_program.Messages.Text(Msg::DeleteFile),
                           m_program.Messages.Text(Msg::Query));
    while (!run.DeleteDecision.Decided) m_view.WaitForDecision(JobWait::DeleteBadFile);
    if (run.DeleteDecision.Value == DeleteAnswer::Yes &&
        DeleteEntryFileWithDialog(m_program, name, true) == FileActionResult::Aborted) {
        run.Flags.CancelRequested = true;
        return;
    }
    m_view.ShowBottomPage(BottomPage::Buttons);
}
