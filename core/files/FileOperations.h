#pragma once

#include "records/JobAnswers.h"

#include <string>

struct Program;

// Entering folders, deleting and renaming, with the reporting the jobs rely on. Relative names
// are taken from the folder of the checksum record (ChecksumFileFolder), reached through the
// run state's EntryFolder; the process's current folder never changes.

// Makes `folder` the folder the job works in: the checksum record's folder, held open as the
// run state's EntryFolder. A folder that may not be entered is logged; one that cannot be
// opened anyway is shown in an error box. Either way nothing changes then.
bool EnterFolder(Program& program, const std::string& folder);

// What became of a delete or a rename: done; not done (no dialog asked for, or Cancel chosen in
// it); or Abort chosen in the error dialog, which stops the job.
enum class FileActionResult { Done, NotDone, Aborted };

// Deletes a file (a relative name in the checksum record's folder). A failure is logged; with
// `ask` the error dialog offers Retry, Cancel and Abort, and Retry tries again.
FileActionResult DeleteFileWithDialog(Program& program, const std::string& name, bool ask);
// The same for a file named by a checksum file entry: a name leading out of the checksum
// file's folder is refused (logged, not done).
FileActionResult DeleteEntryFileWithDialog(Program& program, const std::string& name, bool ask);

// Renames a file named by a checksum file entry (a wrong file gets ".BAD"). An existing file
// of the new name is never replaced: that fails like any other failed rename. A failure
// shows the error dialog, whose Retry tries again. A name leading out of the checksum file's
// folder is refused (logged, not done).
FileActionResult RenameFileWithDialog(Program& program, const std::string& oldName, const std::string& newName);

// Removes the "-missing" marker of an entry (name + "-missing") when there is one.
void RemoveMissingMarker(Program& program, const std::string& name);

// Deleting the existing checksum file answers the file-exists page: deleted goes on, a stop
// chosen in the error dialog stops, anything else leaves the file alone.
constexpr ReplaceAnswer ReplaceAnswerOf(FileActionResult deleted)
{
    switch (deleted) {
    case FileActionResult::Done: return ReplaceAnswer::GoOn;
    case FileActionResult::Aborted: return ReplaceAnswer::Stop;
    default: return ReplaceAnswer::Cancel;
    }
}
