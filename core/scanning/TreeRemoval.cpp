#include "scanning/TreeRemoval.h"

bool TreeHoldsRecord(const JobTree& tree, const tNodeInfo* record)
{
    for (const JobTree::Node& node : tree)
        if (node.Data.get() == record) return true;
    return false;
}

void ClearTree(RunState& run, JobTree& tree)
{
    if (run.CurrentNodeInfo != nullptr && TreeHoldsRecord(tree, run.CurrentNodeInfo)) run.CurrentNodeInfo = nullptr;
    tree.Clear();
}
