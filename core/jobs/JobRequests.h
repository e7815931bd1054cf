#pragma once

#include "jobs/JobChoices.h"
#include "jobs/ToolsTask.h"
#include "records/ChecksumLayoutKind.h"
#include "records/HashKind.h"
#include "records/RunRecords.h"

#include <optional>
#include <string>

// What a caller asks the job engine to do (JobEngine::Run). The window fills them from its
// pages, the command line from its options; the engine answers with a JobResult.

// A verify of the entries of one checksum file, found below its folder.
struct VerifyRequest {
    std::string ChecksumFile; // full path
    bool Quick = false;       // a file its check record vouches for is not read again
    // Entries whose file is not there are left out instead of counted as missing; a list none
    // of whose files is there does not start (NothingToVerify).
    bool IgnoreMissing = false;
};

// The checksum file a create writes: its layout and how it is named.
struct NewChecksumFile {
    ChecksumLayout Layout = ChecksumLayout::Sfv;
    FileNaming Naming = FileNaming::AfterFirstFile; // how the name was come to
    std::string CustomFileName{};                   // the name, without the extension it may still need
    // The one file of the fourth MD5 layout, for the whole tree: its folder is the tree's top.
    std::string TreeFileFolder{}; // ending with a delimiter
    std::string TreeFileName{};
};

// A create of one checksum file over the files of a tree below one folder. The checksum list
// names the file (ChecksumFileName in ChecksumFileFolder) and holds the comment of a new one.
struct CreateRequest {
    JobTree* Files = nullptr;
    NewChecksumFile File;
    bool Continue = false; // the file exists and gains the files it does not list yet (an import)
};

// What a Tools create writes in the folders of its trees.
struct ToolsCreate {
    NewChecksumFile File{.Naming = FileNaming::AfterFolder};
    HashKind Digest = HashKind::Md5; // of the layouts of the longer digests
    ExistingFile IfExists = ExistingFile::Ask;
};

// A Tools task over trees of folders.
struct ToolsRequest {
    JobTree* Tree = nullptr;
    ToolsTask Task = ToolsTask::Verify;
    // What a create writes; without it a create writes as the engine's choices and the
    // checksum list stand from the create before.
    std::optional<ToolsCreate> Create;
};
