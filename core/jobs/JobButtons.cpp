/*
 * Button handlers of the job pages: each one changes only the run state, either raising a request
 * flag for the job loops to poll or recording an answer through Decide. PressReplaceFile is the
 * one that may act on disk, and it does so before it records its answer.
 */
#include "jobs/JobButtons.h"

#include "files/FileOperations.h"
#include "jobs/ChecksumFilesAside.h"
#include "program/Program.h"

namespace {

// The answer is stored before Decided is set. ConfirmReplace clears Decided before it asks and
// then waits until it is set again, so the Value it reads is always the answer to that question.
template <typename Answer> void Decide(Decision<Answer>& decision, Answer value)
{
    decision.Value = value;
    decision.Decided = true;
}

} // namespace

void PressScanCancel(RunState& run)
{
    run.Flags.CancelRequested = true;
}

void PressSkipFile(RunState& run)
{
    run.Flags.SkipRequested = true;
    run.Flags.CancelRequested = false;
}

void PressIOErrorCancel(RunState& run)
{
    run.Flags.CancelRequested = true;
}

void PressIOErrorIgnore(RunState& run)
{
    run.Flags.SkipRequested = true;
    // Ignore settles the file right away: with 5 files remaining, it leaves 4 remaining and adds
    // one I/O error.
    run.Counters.IOError += 1;
    run.Counters.RemainingFiles -= 1;
}

void PressIOErrorRetry(RunState& run)
{
    run.Flags.RetryRequested = true;
}

void PressReplaceFile(Program& program)
{
    // A file stays until the new one, written aside, is complete.
    if (ChecksumFileReplaceable(program.Run)) {
        // The existing file is kept here, and the job writes the new one aside.
        Decide(program.Run.ReplaceDecision, ReplaceAnswer::GoOn);
        return;
    }
    // Reached only when ChecksumFileReplaceable says no. The name is deleted now through the
    // dialog, and ReplaceAnswerOf turns the delete's result into the answer the waiting job reads.
    const FileActionResult deleted = DeleteFileWithDialog(program, program.Run.Checksums.ChecksumFileName, true);
    Decide(program.Run.ReplaceDecision, ReplaceAnswerOf(deleted));
}

void PressReplaceFileCancel(RunState& run)
{
    Decide(run.ReplaceDecision, ReplaceAnswer::Cancel);
}

void PressReplaceFileStop(RunState& run)
{
    Decide(run.ReplaceDecision, ReplaceAnswer::Stop);
}

void PressDeleteFileYes(RunState& run)
{
    Decide(run.DeleteDecision, DeleteAnswer::Yes);
}

void PressDeleteFileNo(RunState& run)
{
    Decide(run.DeleteDecision, DeleteAnswer::No);
}
