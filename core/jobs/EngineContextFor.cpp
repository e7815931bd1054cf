/*
 * Packs the program's settings, host, flags, checksum record, log and wait into the context the
 * hashing engines use.
 */
#include "jobs/EngineContextFor.h"

#include "engine/WaitMs.h"
#include "program/Program.h"

EngineContext EngineContextFor(Program& program, FileProgress* progress)
{
    // The lambdas capture the program by reference, so the context must not outlive it. A null
    // progress is passed on as given.
    return EngineContext{program.Config,
                         program.Host,
                         program.Run.Flags,
                         program.Run.Checksums,
                         [&program](LogEvent event) { program.Log.WriteLog(event); },
                         progress,
                         [&program](std::uint32_t milliseconds) { WaitMs(program.Host, milliseconds); }};
}
