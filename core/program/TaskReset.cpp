/*
 * Two resets for starting over: ResetRunCounters clears one run's tallies, requests and
 * checksum-list error state, while ResetTaskState clears the task's mode, checksum file and
 * decisions but leaves the counters alone.
 */
#include "program/TaskReset.h"

#include "program/Program.h"

void ResetRunCounters(RunState& run)
{
    RunCounters& counters = run.Counters;
    counters.Good = 0;
    counters.GoodSingle = 0;
    counters.Bad = 0;
    counters.Skipped = 0;
    counters.IOError = 0;
    counters.TotalBytes = 0;
    counters.MissingFiles = 0;
    counters.InvalidEntries = 0;
    counters.NamesNotUtf8 = 0;
    counters.NotWritten = 0;
    // Pending cancel, skip and retry requests are withdrawn so the next run does not act on an old
    // one.
    run.Flags.CancelRequested = false;
    run.Flags.SkipRequested = false;
    run.Flags.RetryRequested = false;
    run.Checksums.LastError.reset();
    run.Checksums.AlreadyChecked = false;
    run.Checksums.MissingFiles = false;
}

void ResetTaskState(Program& program)
{
    RunState& run = program.Run;
    JobFlags& flags = run.Flags;
    flags.CheckingInProgress = false;
    run.Checksums.ChecksumFileName.clear();
    run.Checksums.ChecksumFileFolder.clear();
    flags.MultiMode = false;
    flags.ImportMode = false;
    flags.RetryRequested = false;
    flags.SkipRequested = false;
    flags.CancelRequested = false;
    flags.ReturnToTimerPage = false;
    // A new task is no timer task until the timer page is entered again.
    flags.TimerMenuActive = false;
    flags.Unattended = false;
    flags.MissingFileMode = false;
    run.Checksums.HasComment = false;
    // The digest returns to MD5 until a checksum file or choice sets another.
    run.Checksums.Digest = HashKind::Md5;
    flags.FilesDropped = false;
    // Read again from the settings, so a changed setting takes effect with the next task.
    flags.QuickVerifyMode = program.Config.Get<bool>(Setting::QuickVerify);
    run.Checksums.MissingFileList.clear();
    run.ReplaceDecision = {};
    run.DeleteDecision = {};
}
