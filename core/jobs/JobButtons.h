#pragma once

struct Program;
struct RunState;

// What the job buttons do: they only set requests and decisions that the waiting job polls.

// Cancel of the progress page (a confirmation question, when set up, comes first).
void PressScanCancel(RunState& run);
// Skip of the progress page; it also withdraws a pending Cancel.
void PressSkipFile(RunState& run);

// The I/O error panel. Ignore counts the file as unreadable and done.
void PressIOErrorCancel(RunState& run);
void PressIOErrorIgnore(RunState& run);
void PressIOErrorRetry(RunState& run);

// The file-exists page. Replace goes on and leaves an existing checksum file where it is: the
// job writes the new one aside and puts it in place when complete. Anything else under the
// name is deleted, and the answer follows the delete's result (go on when deleted, stop when
// Abort was chosen, else cancel).
void PressReplaceFile(Program& program);
void PressReplaceFileCancel(RunState& run);
void PressReplaceFileStop(RunState& run);

// The confirm-delete panel of a bad file.
void PressDeleteFileYes(RunState& run);
void PressDeleteFileNo(RunState& run);
