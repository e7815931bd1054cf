#pragma once

#include <cstdint>

// What the message log reports. Each event keeps its number: the log's texts are keyed by it
// (section "MessageLog" of the language files), so the number is what is stored and shown.
enum class LogEvent : std::uint16_t {
    Separator = 0,            // a line of dashes
    NewChecksumFileName = 10, // the checksum file a create writes
    Error = 11,               // "** Error **" with a subject and a folder
    FolderCheckedBefore = 12, // the folder's check record date and time
    DeletingChecksumFile = 13,
    DeleteFailed = 14,
    DeleteDone = 15,
    ChecksumFileExists = 20,
    OverwriteAllowed = 30, // the replace question answered go on
    OverwriteRefused = 40, // ... cancel
    ProcessAborted = 50,   // ... stop
    VerifyJobStarted = 60,
    CreateJobStarted = 61,
    ReadingFile = 70,
    FileCorrect = 80,
    FileWrong = 81,
    FileSkipped = 82,
    ChecksumWritten = 83,
    IOError = 84,
    FullModeReading = 85,  // the file is read
    QuickModeReading = 86, // the check record says the file was verified
    FileMissing = 87,
    ChecksumNotWritten = 88,
    CreatingCompleteTag = 100,
    CompleteTagFilesMissing = 101,
    CompleteTagDisabled = 105,
    CompleteTagIOError = 110,
    CompleteTagCreated = 111,
    CompleteTagExists = 112,
    CreatingMissingFilesTag = 115,
    MissingMarkerFound = 120,
    MissingMarkerRemoved = 121,
    MissingMarkerNotRemoved = 122,
    LinkFound = 130,
    LinkRemoved = 131,
    LinkNotRemoved = 132,
    NoLinkFound = 133,
    DuplicateChecksumFile = 150,
    FolderNotEnterable = 160,
    TagFolderNotRemoved = 161,
    CheckRecordUnreadable = 170,
    CheckRecordUnwritable = 171,
    CheckRecordFolderUnwritable = 172,
    VerifiedDateNotSavedUnwritable = 173,
    VerifiedDateNotSavedUnreadable = 174,
    ChecksumFileDenied = 200,
    ChecksumFileNotRecognised = 210,
};

// The number of an event, as the language files key its text.
constexpr std::uint16_t LogNumber(LogEvent event)
{
    return static_cast<std::uint16_t>(event);
}
