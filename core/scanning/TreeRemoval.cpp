/*
 * Tells whether a tree carries a record, and empties a tree after clearing CurrentEntry when it
 * names a record of that tree.
 */
#include "scanning/TreeRemoval.h"

bool TreeHoldsRecord(const JobTree& tree, const JobEntry* record)
{
    for (const JobTree::Node& node : tree)
        if (node.Data.get() == record) return true;
    return false;
}

void ClearTree(RunState& run, JobTree& tree)
{
    if (run.CurrentEntry != nullptr && TreeHoldsRecord(tree, run.CurrentEntry)) run.CurrentEntry = nullptr;
    tree.Clear();
}
