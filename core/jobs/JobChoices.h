#pragma once

#include "jobs/ToolsTask.h"
#include "records/ChecksumLayoutKind.h"

#include <string>

// What a create does when the checksum file it is to write exists already.
enum class ExistingFile {
    Ask,     // the user is asked whether it goes; keeping it leaves the folder (or the job) out
    Replace, // it is replaced without a question
};

// How a create names a folder's new checksum file.
enum class FileNaming {
    AfterFirstFile, // after the folder's first file, without that file's extension
    AfterFolder,    // after the folder
    Custom,         // the name given; after the folder when none is given
};

// What a create or Tools job was asked to do, as the engine reads it while it runs.
struct JobChoices {
    ToolsTask Task = ToolsTask::Verify;
    ExistingFile IfExists = ExistingFile::Ask;
    FileNaming Naming = FileNaming::AfterFirstFile;
    ChecksumLayout Layout = ChecksumLayout::Sfv; // of the files a Tools create writes
    std::string CustomFileName;
    // The one file of the fourth MD5 layout: its folder (ending with a delimiter) and name.
    std::string TreeFileFolder;
    std::string TreeFileName;
    bool DebugMode = false; // the Debug menu is shown
};
