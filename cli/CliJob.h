#pragma once

#include "cli/CliJobView.h"
#include "jobs/JobEngine.h"

#include <cstddef>
#include <optional>

struct Program;

// What a job command runs with: the run state's checksum lists set up, the view that prints
// entries and progress, and the engine reading on the threads --jobs asked for (one per core
// when none). Ending it clears the progress line and frees the lists; leaving it on any other
// way ends it too.
class CliJob {
public:
    CliJob(Program& program, std::optional<std::size_t> readingThreads);
    ~CliJob();
    CliJob(const CliJob&) = delete;
    CliJob& operator=(const CliJob&) = delete;

    void End();

    CliJobView View;
    JobEngine Engine;

private:
    Program& m_program;
    bool m_ended = false;
};
