#include "files/FileOperations.h"

#include "files/AccessTest.h"
#include "files/EntryNameGuard.h"
#include "files/FileInfo.h"
#include "files/MarkerFiles.h"
#include "files/PathHelpers.h"
#include "platform/CurrentFolder.h"
#include "platform/SystemErrorText.h"
#include "program/Program.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string ErrorsText(Program& program, const char* key, const char* english)
{
    if (!program.Lang.LanguageLoaded) return english;
    return program.Lang.LangText("Errors", key);
}

std::string CodeLine(int error)
{
    return "Code : " + std::to_string(error) + " (" + SystemErrorText(error) + ")";
}

// rename() that never replaces an existing file; file systems without RENAME_NOREPLACE get
// the check done by hand.
int RenameNoReplace(const std::string& oldName, const std::string& newName)
{
    if (::renameat2(AT_FDCWD, oldName.c_str(), AT_FDCWD, newName.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    struct stat facts {};
    if (::lstat(newName.c_str(), &facts) == 0) return EEXIST;
    return ::rename(oldName.c_str(), newName.c_str()) == 0 ? 0 : errno;
}

} // namespace

bool ChangeDirectory(Program& program, const std::string& folder)
{
    if (!AccessTest(folder, kAccessChangeInto)) {
        program.Log.LogFolder = folder;
        program.Log.WriteLog(160);
        return false;
    }
    if (ChangeCurrentFolder(folder)) return true;
    const int error = errno;
    program.Host.ShowError(ErrorsText(program, "DirChangedFailed", "Can not change into the specfied directory")
                           + "\r\n" + folder + "\r\n" + program.Messages.Text(Msg::Errors_Error) + " # "
                           + std::to_string(error) + "  ( " + SystemErrorText(error) + ")");
    return false;
}

int DeleteFileWithDialog(Program& program, const std::string& name, bool ask)
{
    while (true) {
        if (::unlink(name.c_str()) == 0) {
            program.Log.WriteLog(15);
            return kDeleteDone;
        }
        const int error = errno;
        program.Log.LogSubject = SystemErrorText(error);
        program.Log.WriteLog(14);
        if (!ask) return kDeleteNotDone;
        const int answer = program.Host.ShowErrorDialog(
            ErrorDialogRequest{ErrorsText(program, "DeleteError", "Could not delete the following file : "), name,
                               program.Run.ChecksumRec.ChecksumFileFilepath, CodeLine(error)});
        if (answer != ErrorDialogRetry) return answer;
    }
}

int DeleteEntryFileWithDialog(Program& program, const std::string& name, bool ask)
{
    if (!MayAlterEntryFile(program, name)) return kDeleteNotDone;
    return DeleteFileWithDialog(program, name, ask);
}

int RenameFileWithDialog(Program& program, const std::string& oldName, const std::string& newName)
{
    if (!MayAlterEntryFile(program, oldName) || !MayAlterEntryFile(program, newName)) return ErrorDialogCancel;
    while (true) {
        const int error = RenameNoReplace(oldName, newName);
        if (error == 0) return 0;
        const int answer = program.Host.ShowErrorDialog(
            ErrorDialogRequest{ErrorsText(program, "RenameError", "Could not rename the following file :"),
                               PathPart(oldName, 4), PathPart(oldName, 1), CodeLine(error)});
        if (answer != ErrorDialogRetry) return answer;
    }
}

void RemoveMissingMarker(Program& program, const std::string& name)
{
    const std::string marker = name + std::string(kMissingMarkerSuffix);
    const std::string folder = IncludeTrailingDelimiter(program.Run.ChecksumRec.ChecksumFileFilepath);
    if (folder == program.Run.MarkerFreeFolder) return;
    if (!GetFileInfo(folder + marker, FileFactsSettings{}).Exists) return;
    if (!MayAlterEntryFile(program, marker)) return;
    program.Log.WriteLog(120);
    program.Log.WriteLog(DeleteFileWithDialog(program, marker, false) == kDeleteDone ? 121 : 122);
}
