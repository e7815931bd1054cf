/*
 * Sets up the run's checksum lists for a job and frees them once, from End or the destructor,
 * whichever comes first.
 */
#include "cli/CliJob.h"

#include "checksumfile/ChecksumFileReader.h"
#include "program/Program.h"

CliJob::CliJob(Program& program, std::optional<std::size_t> readingThreads)
    : View(program), Engine(program, View, program.Sounds), m_program(program)
{
    InitChecksumLists(program.Run.Checksums);
    // Without a thread count from the caller, the engine keeps its own default.
    if (readingThreads) Engine.ReadingThreads = *readingThreads;
}

CliJob::~CliJob()
{
    End();
}

void CliJob::End()
{
    // End can run twice, first directly and then from the destructor, so this flag keeps the lists
    // from being freed a second time.
    if (m_ended) return;
    m_ended = true;
    View.EndProgress();
    FreeChecksumLists(m_program.Run.Checksums);
}
