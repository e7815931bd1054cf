#pragma once

#include <optional>
#include <string>

// What went wrong with a file or folder.
enum class FileErrorKind {
    System,              // an operation failed: Errno holds the system's code
    FileAccessRefused,   // the access test refused the file what the task needs
    FolderAccessRefused, // the access test refused the folder what the task needs
    Detected,            // the program found the file, its name or a setting unfit
    SelectionRefused,    // the window refuses the selection: several checksum files, nothing to import
};

struct FileError {
    FileErrorKind Kind = FileErrorKind::System;
    int Errno = 0;         // System only
    std::string Message{}; // the short reason: the system's text, or the program's own
    std::string Note{};    // the message for the user

    bool operator==(const FileError&) const = default;
};

// The number the error windows, the I/O error panel and the debug window show for an error:
// the system's code, or the number each kind of the program's own has always been shown as.
int FileErrorNumber(const FileError& error);
// The same where nothing may have failed: 0 then.
int FileErrorNumber(const std::optional<FileError>& error);

// The short reason and the message for the user of an error; empty where nothing failed.
std::string FileErrorMessage(const std::optional<FileError>& error);
std::string FileErrorNote(const std::optional<FileError>& error);
