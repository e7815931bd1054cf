/*
 * Tests the delete, rename and folder-entry helpers against a TestProgram whose checksum folder is
 * pointed at a fresh temporary folder. Each test calls a helper and then checks three things: the
 * files on disk, the lines in app.Log, and the dialogs recorded by app.Host. The host's queued
 * ErrorDialogAnswers decide what a failed action returns. For Retry cases, BeforeErrorDialogAnswer
 * changes the disk while the dialog is open so the second attempt can succeed. Names that lead out
 * of the checksum folder are refused with one log line and no dialog.
 */
#include "files/FileOperations.h"
#include "support/ChildProcess.h"
#include "support/TempDir.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>

namespace {

// The refused name is appended to this prefix exactly as it was given.
const std::string kRefused = "** Error ** Name leads out of the checksum file's folder, file left untouched : ";

// The error dialog's answers other than Retry, and what a failed delete or rename then gives.
struct DialogCase {
    ErrorDialogAnswer answer;
    FileActionResult result;
};
// Retry is left out because it only ends when the disk changes between attempts; the Retry cases
// set that up themselves.
constexpr DialogCase kDialogCases[] = {{ErrorDialogAnswer::Cancel, FileActionResult::NotDone},
                                       {ErrorDialogAnswer::Abort, FileActionResult::Aborted}};

class FileOperationsTest : public ::testing::Test {
protected:
    // Every relative name passed to the helpers resolves against this folder, so "a.rar" means
    // dir/a.rar.
    FileOperationsTest() { app.Prog.Run.Checksums.ChecksumFileFolder = dir.Path(); }
    bool Exists(const std::string& name) const { return std::filesystem::exists(dir / name); }

    TestProgram app;
    TempDir dir;
};

} // namespace

TEST_F(FileOperationsTest, EnterFolder)
{
    ASSERT_EQ(::mkdir((dir / "sub").c_str(), 0755), 0);
    const std::string start = std::filesystem::current_path();
    EXPECT_TRUE(EnterFolder(app.Prog, dir / "sub"));
    EXPECT_EQ(app.Prog.Run.EntryFolder.Path(), dir / "sub");
    EXPECT_EQ(app.Prog.Run.Checksums.ChecksumFileFolder, dir / "sub");
    // A folder that does not exist returns false and leaves both EntryFolder and
    // ChecksumFileFolder at the last folder entered.
    EXPECT_FALSE(EnterFolder(app.Prog, dir / "gone"));
    EXPECT_EQ(app.Prog.Run.EntryFolder.Path(), dir / "sub");
    EXPECT_EQ(app.Prog.Run.Checksums.ChecksumFileFolder, dir / "sub");
    // Neither call moves the process's working directory; the entered folder lives only in the
    // program's state.
    EXPECT_EQ(std::filesystem::current_path(), start);
    EXPECT_EQ(app.Log.Lines,
              std::vector<std::string>{"<ERROR> No permission to change into this directory :" + dir / "gone"});
    EXPECT_TRUE(app.Host.Errors.empty());
}

TEST_F(FileOperationsTest, DeleteAndItsDialog)
{
    dir.Write("a.rar", "x");
    // With the dialog allowed and the delete succeeding, no dialog is shown and only one info line
    // is logged.
    EXPECT_EQ(DeleteFileWithDialog(app.Prog, "a.rar", true), FileActionResult::Done);
    EXPECT_FALSE(Exists("a.rar"));
    EXPECT_EQ(app.Log.Lines, std::vector<std::string>{"<Info> Delete OK"});

    // A failed delete: the dialog tells what and where; its Cancel and Abort come back.
    for (const DialogCase& c : kDialogCases) {
        // Dialogs are cleared each round so front() is this round's dialog; the log is not
        // cleared, so only its last line is checked after the loop.
        app.Host.ErrorDialogs.clear();
        app.Host.ErrorDialogAnswers = {c.answer};
        EXPECT_EQ(DeleteFileWithDialog(app.Prog, "gone.rar", true), c.result);
        ASSERT_EQ(app.Host.ErrorDialogs.size(), 1u);
        const ErrorDialogRequest& shown = app.Host.ErrorDialogs.front();
        EXPECT_EQ(shown.ErrorText, "Could not delete the following file : ");
        EXPECT_EQ(shown.FileName, "gone.rar");
        // FilePath is the checksum folder the relative name was resolved in, not a folder taken
        // from the name.
        EXPECT_EQ(shown.FilePath, dir.Path());
        // The code line carries the error number with its system text; a missing file gives 2.
        EXPECT_EQ(shown.CodeLine, "Code : 2 (No such file or directory)");
    }
    EXPECT_EQ(app.Log.Lines.back(), "<Error> Delete file failed !No such file or directory");
}

TEST_F(FileOperationsTest, DeleteOfAProtectedFile)
{
    // The folder belongs to the unprivileged user, who cannot write into it until, in the
    // second run, the protection is removed while the dialog is open.
    ASSERT_EQ(::chmod(dir.Path().c_str(), 0755), 0);
    // The parent stays 0755 so the child can reach "locked"; "locked" itself becomes 0555 so no
    // entry can be removed from it.
    dir.Write("locked/a.rar", "x");
    ASSERT_EQ(::chmod((dir / "locked").c_str(), 0555), 0);
    ASSERT_TRUE(HandToChildUser(dir / "locked"));
    const std::string file = dir / "locked/a.rar";
    const ChildResult withoutAsking = RunInChild(
        [&] {
            // With false, no dialog is asked: the failure goes only to the log and the result is
            // NotDone.
            const FileActionResult result = DeleteFileWithDialog(app.Prog, file, false);
            const bool logged =
                app.Log.Lines == std::vector<std::string>{"<Error> Delete file failed !Permission denied"};
            // The child reports its verdict as exit code 0 or 1, which the parent checks.
            return result == FileActionResult::NotDone && logged && app.Host.ErrorDialogs.empty() ? 0 : 1;
        },
        true);
    EXPECT_EQ(withoutAsking.ExitCode, 0);
    EXPECT_TRUE(Exists("locked/a.rar"));

    const ChildResult retried = RunInChild(
        [&] {
            app.Host.ErrorDialogAnswers = {ErrorDialogAnswer::Retry};
            // The hook runs before the queued Retry is returned and makes the folder writable
            // again, so the second attempt deletes the file after exactly one dialog.
            app.Host.BeforeErrorDialogAnswer = [&] { ::chmod((dir / "locked").c_str(), 0755); };
            const FileActionResult result = DeleteFileWithDialog(app.Prog, file, true);
            const bool deleted = result == FileActionResult::Done && app.Log.Lines.back() == "<Info> Delete OK";
            return deleted && app.Host.ErrorDialogs.size() == 1 ? 0 : 1;
        },
        true);
    EXPECT_EQ(retried.ExitCode, 0);
    EXPECT_FALSE(Exists("locked/a.rar"));
}

// Rename fails with code 17 when the target exists; the existing ".BAD" file is never overwritten.
TEST_F(FileOperationsTest, RenameNeverReplacesAFile)
{
    dir.Write("a.rar", "wrong");
    EXPECT_EQ(RenameFileWithDialog(app.Prog, "a.rar", "a.rar.BAD"), FileActionResult::Done);
    EXPECT_EQ(ReadFileText(dir / "a.rar.BAD"), "wrong");

    dir.Write("a.rar", "wrong again");
    for (const DialogCase& c : kDialogCases) {
        app.Host.ErrorDialogs.clear();
        app.Host.ErrorDialogAnswers = {c.answer};
        EXPECT_EQ(RenameFileWithDialog(app.Prog, "a.rar", "a.rar.BAD"), c.result);
        ASSERT_EQ(app.Host.ErrorDialogs.size(), 1u);
        EXPECT_EQ(app.Host.ErrorDialogs.front().ErrorText, "Could not rename the following file :");
        // Unlike the delete dialog, the rename dialog's FileName shows "a", without the extension.
        EXPECT_EQ(app.Host.ErrorDialogs.front().FileName, "a");
        EXPECT_EQ(app.Host.ErrorDialogs.front().CodeLine, "Code : 17 (File exists)");
    }
    // After Cancel and after Abort, both files still hold their own content.
    EXPECT_EQ(ReadFileText(dir / "a.rar.BAD"), "wrong");
    EXPECT_EQ(ReadFileText(dir / "a.rar"), "wrong again");

    // Retry after the user moved the old one away.
    app.Host.ErrorDialogAnswers = {ErrorDialogAnswer::Retry};
    // Moving the blocking ".BAD" away while the dialog is open lets the retried rename go through.
    app.Host.BeforeErrorDialogAnswer = [&] { ::rename((dir / "a.rar.BAD").c_str(), (dir / "old.BAD").c_str()); };
    EXPECT_EQ(RenameFileWithDialog(app.Prog, "a.rar", "a.rar.BAD"), FileActionResult::Done);
    EXPECT_EQ(ReadFileText(dir / "a.rar.BAD"), "wrong again");
}

TEST_F(FileOperationsTest, EntryNamesLeavingTheFolderAreNeverTouched)
{
    ASSERT_EQ(::mkdir((dir / "sub").c_str(), 0755), 0);
    app.Prog.Run.Checksums.ChecksumFileFolder = dir / "sub";
    dir.Write("outside.rar", "x");
    const std::string absolute = dir / "outside.rar";
    // A climbing relative name and an absolute path to the same outside file are both refused.
    for (const std::string& name : {std::string("../outside.rar"), absolute}) {
        SCOPED_TRACE(name);
        app.Log.Lines.clear();
        EXPECT_EQ(DeleteEntryFileWithDialog(app.Prog, name, true), FileActionResult::NotDone);
        EXPECT_EQ(RenameFileWithDialog(app.Prog, name, name + ".BAD"), FileActionResult::NotDone);
        EXPECT_TRUE(Exists("outside.rar"));
        EXPECT_FALSE(Exists("outside.rar.BAD"));
        // Each helper writes one refusal line, so each name gives two, even though the delete
        // allows a dialog.
        EXPECT_EQ(app.Log.Lines, std::vector<std::string>(2, kRefused + name));
    }
    EXPECT_TRUE(app.Host.ErrorDialogs.empty());

    dir.Write("sub/in.rar", "x");
    // A leading "./" stays inside sub, so this file is deleted as usual.
    EXPECT_EQ(DeleteEntryFileWithDialog(app.Prog, "./in.rar", false), FileActionResult::Done);
}
