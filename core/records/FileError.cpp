/*
 * Turns an error into the number shown for it and into its texts; where no error is given, the
 * number is 0 and the texts are empty.
 */
#include "records/FileError.h"

int FileErrorNumber(const FileError& error)
{
    switch (error.Kind) {
    case FileErrorKind::System: return error.Errno;
    case FileErrorKind::FileAccessRefused: return 5;
    case FileErrorKind::FolderAccessRefused:
    case FileErrorKind::Detected: return -1;
    case FileErrorKind::SelectionRefused: return 600;
    }
    // Reached only by a Kind outside the listed values.
    return -1;
}

int FileErrorNumber(const std::optional<FileError>& error)
{
    return error ? FileErrorNumber(*error) : 0;
}

std::string FileErrorMessage(const std::optional<FileError>& error)
{
    return error ? error->Message : std::string();
}

std::string FileErrorNote(const std::optional<FileError>& error)
{
    return error ? error->Note : std::string();
}
