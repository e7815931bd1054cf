#pragma once

struct Program;
struct RunState;

// The state parts of putting the wizard back to its start; the windows reset their controls.

// Zeroes the counters of a run and withdraws pending requests and errors of the checksum list.
void ResetRunCounters(RunState& run);
// Clears the task: its mode (the timer task's too), its checksum file, pending requests and
// decisions; the quick verify choice comes back from the settings.
void ResetTaskState(Program& program);
