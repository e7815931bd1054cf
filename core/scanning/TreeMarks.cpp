#include "scanning/TreeMarks.h"

#include "files/FileKind.h"
#include "program/Program.h"

namespace {

int FolderState(const tNodeInfo& record)
{
    // Later rules override earlier ones.
    int state = kNoStateImage;
    if (!record.Readable) state = kStateNoReadOrWrite;
    if (!record.Writeable) state = kStateNoReadOrWrite;
    if (!record.Execute) state = kStateLocked;
    if (record.Execute && record.Readable && record.Writeable) state = kNoStateImage;
    return state;
}

int FileState(const tNodeInfo& record, bool showWritePermission)
{
    int state = kNoStateImage;
    if (!record.Readable) state = kStateNoReadOrWrite;
    if (!record.Writeable) state = showWritePermission ? kStateNoReadOrWrite : kNoStateImage;
    if (record.Readable && record.Writeable) state = kNoStateImage;
    if (!record.Readable && !record.Writeable) state = kStateLocked;
    if (record.FileMissing) state = kStateMissing;
    return state;
}

} // namespace

void MarkTreeNodes(Program& program, JobTree& tree)
{
    program.Run.FileAmountRec.TotalDirs = 0;
    const bool showWritePermission = program.Config.Get<bool>(Setting::ShowWritePermission);
    for (JobTree::Node& node : tree) {
        program.Host.ProcessEvents();
        const tNodeInfo* record = node.Data.get();
        if (record == nullptr) continue;
        if (record->Path) {
            ++program.Run.FileAmountRec.TotalDirs;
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
    if (node.Data != nullptr && node.Data->Path) return kImageOpenFolder;
    return node.ImageIndex;
}
