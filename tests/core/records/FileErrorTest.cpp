/*
 * Checks how a FileError, held in an optional or not, becomes the number shown for it and its
 * message and note texts; no error gives 0 and empty texts.
 */
#include "records/FileError.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <optional>

namespace {

TEST(FileError, NumbersShownForEachKind)
{
    struct Case {
        const char* why;
        std::optional<FileError> error;
        int number;
    } const cases[] = {
        {"nothing failed", std::nullopt, 0},
        {"the system's code", FileError{.Kind = FileErrorKind::System, .Errno = ENOENT}, ENOENT},
        {"a file the access test refused", FileError{.Kind = FileErrorKind::FileAccessRefused}, 5},
        {"a folder the access test refused", FileError{.Kind = FileErrorKind::FolderAccessRefused}, -1},
        {"found wrong by the program", FileError{.Kind = FileErrorKind::Detected}, -1},
        {"a selection the window refuses", FileError{.Kind = FileErrorKind::SelectionRefused}, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Each kind maps to the fixed number in the table, and the System kind passes its errno
        // through; the optional and plain overloads must agree.
        EXPECT_EQ(FileErrorNumber(c.error), c.number);
        if (c.error) {
            EXPECT_EQ(FileErrorNumber(*c.error), c.number);
        }
    }
}

TEST(FileError, TextsAreEmptyWhereNothingFailed)
{
    EXPECT_EQ(FileErrorMessage(std::nullopt), "");
    EXPECT_EQ(FileErrorNote(std::nullopt), "");
    const FileError error{.Kind = FileErrorKind::System, .Errno = EIO, .Message = "reason", .Note = "note"};
    EXPECT_EQ(FileErrorMessage(error), "reason");
    EXPECT_EQ(FileErrorNote(error), "note");
}

} // namespace
