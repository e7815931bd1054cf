#pragma once

#include "program/RunState.h"
#include "records/RunRecords.h"

#include <cstddef>

// True when one of the tree's nodes carries `record`.
bool TreeHoldsRecord(const JobTree& tree, const JobEntry* record);

// Removes the matching nodes with their children in one pass (JobTree::RemoveIf). When the
// record that CurrentEntry names goes with them, CurrentEntry is cleared, so that it
// never points at a released record.
template <typename Predicate> std::size_t RemoveTreeNodes(RunState& run, JobTree& tree, Predicate remove)
{
    const bool held = run.CurrentEntry != nullptr && TreeHoldsRecord(tree, run.CurrentEntry);
    const std::size_t removed = tree.RemoveIf(remove);
    if (held && removed > 0 && !TreeHoldsRecord(tree, run.CurrentEntry)) run.CurrentEntry = nullptr;
    return removed;
}

// Empties the tree, with the same care for CurrentEntry.
void ClearTree(RunState& run, JobTree& tree);
