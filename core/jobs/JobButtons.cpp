#include "jobs/JobButtons.h"

#include "files/FileOperations.h"
#include "program/Program.h"

namespace {

void Decide(Decision& decision, int value)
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
    const int result = DeleteFileWithDialog(program, program.Run.ChecksumRec.ChecksumFileFileName, true);
    Decide(program.Run.ReplaceDecision, result == kDeleteDone ? 1 : result == kDeleteAborted ? 3 : 2);
}

void PressReplaceFileCancel(RunState& run)
{
    Decide(run.ReplaceDecision, 2);
}

void PressReplaceFileStop(RunState& run)
{
    Decide(run.ReplaceDecision, 3);
}

void PressDeleteFileYes(RunState& run)
{
    Decide(run.DeleteDecision, 1);
}

void PressDeleteFileNo(RunState& run)
{
    Decide(run.DeleteDecision, 2);
}
