/*
 * Removes the file nodes whose files were found missing and forgets the missing-file state. It
 * also tells whether a tree holds any file node at all.
 */
#include "scanning/MissingEntries.h"

#include "scanning/TreeRemoval.h"

std::size_t LeaveOutMissingEntries(RunState& run, JobTree& tree)
{
    const std::size_t removed = RemoveTreeNodes(run, tree, [](std::size_t, const JobTree::Node& node) {
        const JobEntry* record = node.Data.get();
        return record != nullptr && !record->IsFolder && record->FileMissing;
    });
    // Both are cleared even when nothing was removed, so later steps see no missing files.
    run.Checksums.MissingFiles = false;
    run.Checksums.MissingFileList.clear();
    return removed;
}

bool HoldsFileEntries(const JobTree& tree)
{
    // Stops at the first file node; nodes without data and folder nodes are passed over.
    for (std::size_t index = 0; index < tree.Count(); ++index) {
        const JobEntry* record = tree.Data(index);
        if (record != nullptr && !record->IsFolder) return true;
    }
    return false;
}
