#include "jobs/JobButtons.h"

#include "files/FileOperations.h"
#include "program/Program.h"

namespace {

template <typename Answer>
void Decide(Decision<Answer>& decision, Answer value)
{
    decision.Value = value;
    decision.Decided = true;
}

} // namespace

void PressScanCancel(RunState& run)
{
    run.CheckTypeRec.Message_Request_Cancel = true;
}

void PressSkipFile(RunState& run)
{
    run.CheckTypeRec.Message_Request_Skip = true;
    run.CheckTypeRec.Message_Request_Cancel = false;
}

void PressIOErrorCancel(RunState& run)
{
    run.CheckTypeRec.Message_Request_Cancel = true;
}

void PressIOErrorIgnore(RunState& run)
{
    run.CheckTypeRec.Message_Request_Skip = true;
    run.FileAmountRec.IOError += 1;
    run.FileAmountRec.RemainingFiles -= 1;
}

void PressIOErrorRetry(RunState& run)
{
    run.CheckTypeRec.Message_Request_Retry = true;
}

void PressReplaceFile(Program& program)
{
    const FileActionResult deleted = DeleteFileWithDialog(program, program.Run.ChecksumRec.ChecksumFileFileName, true);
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
