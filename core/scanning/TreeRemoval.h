#pragma once

#include "program/RunState.h"
#include "records/RunRecords.h"

#include <cstddef>

// True when one of the tree's nodes carries `record`.
bool TreeHoldsRecord(const JobTree& tree, const tNodeInfo* record);

// Removes the matching nodes with their children in one pass (JobTree::RemoveIf). When the
// record that CurrentNodeInfo names goes with them, CurrentNodeInfo is cleared, so that it
// never points at a released record.
template <typename Predicate>
std::size_t RemoveTreeNodes(RunState& run, JobTree& tree, Predicate remove)
{
    const bool held = run.CurrentNodeInfo != nullptr && TreeHoldsRecord(tree, run.CurrentNodeInfo);
    const std::size_t removed = tree.RemoveIf(remove);
    if (held && removed > 0 && !TreeHoldsRecord(tree, run.CurrentNodeInfo)) run.CurrentNodeInfo = nullptr;
    return removed;
}

// Empties the tree, with the same care for CurrentNodeInfo.
void ClearTree(RunState& run, JobTree& tree);
