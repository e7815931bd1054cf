#pragma once

#include "platform/FolderHandle.h"
#include "program/TransferRate.h"
#include "records/FileFacts.h"
#include "records/JobAnswers.h"
#include "records/RunRecords.h"

#include <string>
#include <unordered_map>

// The shared state of the running program's jobs; one per Program, so each test starts fresh.
struct RunState {
    JobFlags Flags;
    RunCounters Counters;
    // The running job's bytes read of all it will read, and how fast.
    TransferRate Rate;
    ChecksumList Checksums;
    // The node record created or handled last. Not owned: it belongs to its tree node and is
    // only valid while that node lives.
    JobEntry* CurrentEntry = nullptr;
    // The folder of the checksum record (Checksums.ChecksumFileFolder), held open while the
    // record names it: the entries of the job, its checksum file and the folder's markers are
    // reached relative to it. The process's current folder plays no part and never changes.
    FolderHandle EntryFolder;
    // EntryFolder for the folder the checksum record names now, opened when it is another one;
    // not held (errno set) when that folder cannot be opened.
    const FolderHandle& HoldEntryFolder()
    {
        EntryFolder.Hold(Checksums.ChecksumFileFolder);
        return EntryFolder;
    }
    // The folder of the last file entry started; a folder node sets it empty.
    std::string LastFolder;
    Decision<ReplaceAnswer> ReplaceDecision;
    Decision<DeleteAnswer> DeleteDecision;
    // The file facts that a caller took last and other parts read (the log's file name).
    FileFacts LastFileFacts;
    // A folder (ending with "/") whose listing, taken when its checksum file was read, held no
    // "-missing" marker, so that a good file there needs no look for one.
    std::string MarkerFreeFolder;
    // Subfolders of MarkerFreeFolder, as its list's names spell them, and whether their
    // listing (taken once, when the first of their files was found good) held no marker.
    std::unordered_map<std::string, bool> MarkerFreeSubfolders;
    // Why the entry being shown got its outcome, where the outcome alone does not say it (a
    // checksum file of the job that was not judged, a line without a usable checksum).
    std::string OutcomeNote;
};
