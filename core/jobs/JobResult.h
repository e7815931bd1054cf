#pragma once

#include "records/RunRecords.h"

// How a job ended.
enum class JobEnd {
    Completed,  // every entry of its queue was handled
    Stopped,    // a Stop, Cancel or Abort answer ended it before the end of its queue
    NotStarted, // it never began its queue; JobResult::Reason says why
};

// Why a job did not start.
enum class JobNotStartedReason {
    None,
    // The checksum file to write exists and stays as it is: the question was answered so, or
    // deleting it failed.
    ChecksumFileKept,
    // A multi-directory job was given an empty tree: nothing was chosen to work on.
    NothingSelected,
    // A verify's checksum file is not there.
    ChecksumFileMissing,
    // A verify's checksum file could not be read; the checksum list's LastError says why.
    ChecksumFileUnreadable,
    // A verify's checksum file holds no entries: nothing would be checked.
    NoEntries,
    // Of a verify that leaves out the entries whose files are absent, none was left.
    NothingToVerify,
};

// What a job did, for its caller to judge (the command line's exit code comes from it). The
// pages a job shows are for the window; this says what happened.
struct JobResult {
    JobEnd End = JobEnd::Completed;
    JobNotStartedReason Reason = JobNotStartedReason::None;
    // The run counters as the job left them; they add up over the jobs of one run state.
    RunCounters Counters;
};
