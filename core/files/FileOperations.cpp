/*
 * Enters folders, deletes and renames files relative to the checksum record's folder, with the
 * logging and error dialogs the jobs rely on. EnterFolder sets the folder descriptor held in the
 * run state, and later actions take their folder from it. Names that come from checksum entries
 * first pass ReachEntryFile, and the action then works on the judged folder handle with the last
 * name. Failures loop for as long as the dialog answers Retry, while unattended runs log the
 * problem and give up after one try. RemoveMissingMarker remembers a listing per subfolder so that
 * marker look-ups are skipped when a folder holds none.
 */
#include "files/FileOperations.h"

#include "files/AccessTest.h"
#include "files/EntryNameGuard.h"
#include "files/MarkerFiles.h"
#include "files/PathHelpers.h"
#include "platform/FileAttributes.h"
#include "platform/FolderHandle.h"
#include "platform/LongPath.h"
#include "platform/SystemErrorText.h"
#include "program/Program.h"

#include <cerrno>
#include <cstdio>
#include <string_view>

#include <dirent.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Falls back to the built-in English text until a language is loaded.
std::string ErrorsText(Program& program, const char* key, const char* english)
{
    if (!program.Lang.LanguageLoaded) return english;
    return program.Lang.LangText("Errors", key);
}

std::string CodeLine(int error)
{
    return "Code : " + std::to_string(error) + " (" + SystemErrorText(error) + ")";
}

// rename() within one folder that never replaces an existing file; file systems without
// RENAME_NOREPLACE get the check done by hand.
int RenameNoReplace(int folder, const std::string& oldName, const std::string& newName)
{
    // RENAME_NOREPLACE makes the no-replace rule part of the rename itself. EINVAL and ENOSYS are
    // answered by file systems or kernels without the flag; any other error is returned as it is.
    // The function returns 0 on success or an errno value.
    if (::renameat2(folder, oldName.c_str(), folder, newName.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    struct stat facts {};
    // An existing entry of the new name, even a link that leads nowhere, counts as taken.
    if (::fstatat(folder, newName.c_str(), &facts, AT_SYMLINK_NOFOLLOW) == 0) return EEXIST;
    return ::renameat(folder, oldName.c_str(), folder, newName.c_str()) == 0 ? 0 : errno;
}

// What a failed delete or rename comes to, by the error dialog's answer other than Retry.
FileActionResult NotDoneBy(ErrorDialogAnswer answer)
{
    // Every answer other than Retry and Abort, Cancel included, means not done.
    return answer == ErrorDialogAnswer::Abort ? FileActionResult::Aborted : FileActionResult::NotDone;
}

// Deletes `name` in the open `folder`, asking Retry, Ignore or Stop on failure.
FileActionResult DeleteWithDialog(Program& program, int folder, const std::string& name, const std::string& shownName,
                                  bool ask)
{
    while (true) {
        // Flags of 0 remove only non-folders, so a folder name fails and takes the failure path.
        if (::unlinkat(folder, name.c_str(), 0) == 0) {
            program.Log.WriteLog(LogEvent::DeleteDone);
            return FileActionResult::Done;
        }
        // errno is saved before logging, which could change it.
        const int error = errno;
        program.Log.LogSubject = SystemErrorText(error);
        program.Log.WriteLog(LogEvent::DeleteFailed);
        // Without `ask`, or in an unattended run, the delete is tried once.
        if (!ask || program.Run.Flags.Unattended) return FileActionResult::NotDone;
        const ErrorDialogAnswer answer = program.Host.ShowErrorDialog(
            ErrorDialogRequest{ErrorsText(program, "DeleteError", "Could not delete the following file : "), shownName,
                               program.Run.Checksums.ChecksumFileFolder, CodeLine(error)});
        if (answer != ErrorDialogAnswer::Retry) return NotDoneBy(answer);
    }
}

} // namespace

bool EnterFolder(Program& program, const std::string& folder)
{
    if (!AccessTest(folder, kAccessChangeInto)) {
        program.Log.LogFolder = folder;
        program.Log.WriteLog(LogEvent::FolderNotEnterable);
        return false;
    }
    FolderHandle entered;
    if (entered.Hold(folder)) {
        // The previous held folder is replaced only on success. ChecksumFileFolder is stored
        // without its trailing delimiter.
        program.Run.EntryFolder = std::move(entered);
        program.Run.Checksums.ChecksumFileFolder = ExcludeTrailingDelimiter(folder);
        return true;
    }
    // Whatever the failed Hold left in errno goes into the message.
    const int error = errno;
    const std::string refused = ErrorsText(program, "DirChangedFailed", "Can not change into the specfied directory");
    const std::string code = program.Messages.Text(Msg::Errors_Error) + " # " + std::to_string(error) + "  ( " +
                             SystemErrorText(error) + ")";
    // Unattended runs log the problem instead of showing a box that nobody would answer.
    if (program.Run.Flags.Unattended) program.Log.WriteUnattendedProblem(refused + " " + code, folder);
    else program.Host.ShowError(refused + "\r\n" + folder + "\r\n" + code);
    return false;
}

FileActionResult DeleteFileWithDialog(Program& program, const std::string& name, bool ask)
{
    // The name is not checked by the entry guard; it is deleted relative to the held folder and
    // shown as given.
    return DeleteWithDialog(program, program.Run.HoldEntryFolder().Descriptor(), name, name, ask);
}

FileActionResult DeleteEntryFileWithDialog(Program& program, const std::string& name, bool ask)
{
    // ReachEntryFile has already logged the refusal.
    const auto entry = ReachEntryFile(program, name);
    if (!entry) return FileActionResult::NotDone;
    return DeleteWithDialog(program, entry->Folder.Get(), entry->Name, name, ask);
}

FileActionResult RenameFileWithDialog(Program& program, const std::string& oldName, const std::string& newName)
{
    // Both names must lie in the same folder of the tree: the new one is the old one's
    // folder with another last name.
    const auto entry = ReachEntryFile(program, oldName);
    const std::size_t slash = oldName.rfind('/');
    const std::size_t prefix = slash == std::string::npos ? 0 : slash + 1;
    // For example, old "sub/a.txt" gives prefix 4. New "sub/a.txt.BAD" matches "sub/" and has no
    // later slash, so it passes. "other/a" fails, and so does "sub/" alone, which fails the size
    // test.
    const bool sameFolder = newName.size() > prefix && newName.compare(0, prefix, oldName, 0, prefix) == 0 &&
                            newName.find('/', prefix) == std::string::npos;
    if (!entry || !sameFolder) return FileActionResult::NotDone;
    const std::string newLast = newName.substr(prefix);
    while (true) {
        // The rename happens inside the held handle of the judged folder, so a folder swapped in
        // after the check is not used.
        const int error = RenameNoReplace(entry->Folder.Get(), entry->Name, newLast);
        if (error == 0) return FileActionResult::Done;
        const std::string failed = ErrorsText(program, "RenameError", "Could not rename the following file :");
        if (program.Run.Flags.Unattended) {
            // Unattended runs log the failure and stop after one try.
            program.Log.WriteUnattendedProblem(failed + " " + oldName + " " + CodeLine(error),
                                               program.Run.Checksums.ChecksumFileFolder);
            return FileActionResult::NotDone;
        }
        const ErrorDialogAnswer answer = program.Host.ShowErrorDialog(
            ErrorDialogRequest{failed, NameWithoutExtension(oldName), FolderOf(oldName), CodeLine(error)});
        if (answer != ErrorDialogAnswer::Retry) return NotDoneBy(answer);
    }
}

namespace {

// Whether the listing of `folder` (relative to the open folder `from`) holds no "-missing"
// marker; false when it cannot be listed.
bool ListsNoMissingMarker(int from, const std::string& folder)
{
    DIR* listing = OpenFolderListing(folder, from);
    if (!listing) return false;
    bool free = true;
    // Every entry is read, even after a marker is found, and the listing is then closed.
    while (const dirent* entry = ::readdir(listing))
        if (std::string_view(entry->d_name).ends_with(kMissingMarkerSuffix)) free = false;
    ::closedir(listing);
    return free;
}

// A subfolder named plainly below the list's folder: no absolute name, no "." or ".." step
// after a leading "./".
bool IsPlainSubfolder(std::string_view folder)
{
    // One leading "./" is dropped. Every remaining step must be non-empty and neither "." nor
    // "..", so "x/y" passes while "x//y", "x/../y" and "x/" fail.
    if (folder.starts_with("./")) folder.remove_prefix(2);
    if (folder.empty() || folder.starts_with('/')) return false;
    for (std::size_t start = 0; start <= folder.size();) {
        std::size_t end = folder.find('/', start);
        if (end == std::string_view::npos) end = folder.size();
        const std::string_view step = folder.substr(start, end - start);
        if (step.empty() || step == "." || step == "..") return false;
        start = end + 1;
    }
    return true;
}

} // namespace

void RemoveMissingMarker(Program& program, const std::string& name)
{
    const std::string marker = name + std::string(kMissingMarkerSuffix);
    const std::string folder = IncludeTrailingDelimiter(program.Run.Checksums.ChecksumFileFolder);
    // The listing taken at reading time answers for the checksum file's own folder; each plain
    // subfolder is listed once, when the first of its files is found good.
    if (folder == program.Run.MarkerFreeFolder) {
        const std::size_t slash = name.rfind('/');
        if (slash == std::string::npos) return;
        const std::string subfolder = name.substr(0, slash);
        if (IsPlainSubfolder(subfolder)) {
            auto known = program.Run.MarkerFreeSubfolders.find(subfolder);
            // The first file of a subfolder lists it. The verdict is stored either way, and an
            // unlistable subfolder is stored as false, so its files fall through to the per-file
            // look-up.
            if (known == program.Run.MarkerFreeSubfolders.end())
                known =
                    program.Run.MarkerFreeSubfolders
                        .emplace(subfolder, ListsNoMissingMarker(program.Run.HoldEntryFolder().Descriptor(), subfolder))
                        .first;
            if (known->second) return;
        }
    }
    // Checking existence first means a name without a marker never reaches ReachEntryFile, which
    // would log a refusal for a name leading outside.
    if (!LookUpFileEntry(marker, program.Run.HoldEntryFolder().Descriptor()).Found) return;
    const auto entry = ReachEntryFile(program, marker);
    if (!entry) return;
    program.Log.WriteLog(LogEvent::MissingMarkerFound);
    // With `ask` false there is no dialog and only one try; the outcome is logged as removed or
    // not removed.
    const FileActionResult deleted = DeleteWithDialog(program, entry->Folder.Get(), entry->Name, marker, false);
    program.Log.WriteLog(deleted == FileActionResult::Done ? LogEvent::MissingMarkerRemoved
                                                           : LogEvent::MissingMarkerNotRemoved);
}
