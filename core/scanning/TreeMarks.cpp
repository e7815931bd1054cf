/*
 * Sets each tree node's image and state image from its record's facts and counts folders into
 * TotalDirs; SelectedImageIndex then gives folder nodes the open-folder image. Nodes without a
 * record are left untouched and are not counted.
 */
#include "scanning/TreeMarks.h"

#include "files/FileKind.h"
#include "program/Program.h"

namespace {

int FolderState(const JobEntry& record)
{
    // Later rules override earlier ones.
    int state = kNoStateImage;
    // Example: a folder that is readable and writable but not enterable ends as locked, because
    // the enterable test comes after the read and write tests.
    if (!record.Readable) state = kStateNoReadOrWrite;
    if (!record.Writable) state = kStateNoReadOrWrite;
    if (!record.Enterable) state = kStateLocked;
    if (record.Enterable && record.Readable && record.Writable) state = kNoStateImage;
    return state;
}

int FileState(const JobEntry& record, bool showWritePermission)
{
    int state = kNoStateImage;
    if (!record.Readable) state = kStateNoReadOrWrite;
    // With the setting off, a missing write permission alone shows no state; a file that is
    // neither readable nor writable still becomes locked two steps later.
    if (!record.Writable) state = showWritePermission ? kStateNoReadOrWrite : kNoStateImage;
    if (record.Readable && record.Writable) state = kNoStateImage;
    if (!record.Readable && !record.Writable) state = kStateLocked;
    // A missing file overrides every permission state.
    if (record.FileMissing) state = kStateMissing;
    return state;
}

} // namespace

void MarkTreeNodes(Program& program, JobTree& tree)
{
    // TotalDirs is reset first, so a repeated call recounts instead of adding to the old count.
    program.Run.Counters.TotalDirs = 0;
    const bool showWritePermission = program.Config.Get<bool>(Setting::ShowWritePermission);
    for (JobTree::Node& node : tree) {
        program.Host.ProcessEvents();
        const JobEntry* record = node.Data.get();
        if (record == nullptr) continue;
        if (record->IsFolder) {
            ++program.Run.Counters.TotalDirs;
            node.ImageIndex = kImageClosedFolder;
            node.StateIndex = FolderState(*record);
        } else {
            node.ImageIndex = FileKind(record->Name);
            node.StateIndex = FileState(*record, showWritePermission);
        }
    }
}

int SelectedImageIndex(const JobTree::Node& node)
{
    if (node.Data != nullptr && node.Data->IsFolder) return kImageOpenFolder;
    return node.ImageIndex;
}
