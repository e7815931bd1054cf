#pragma once

#include "records/RunRecords.h"

#include <algorithm>
#include <string>
#include <vector>

// Each node as the path of texts from its root, the root's text given as "R", sorted so that
// the file system's listing order does not matter.
inline std::vector<std::string> SortedNodePaths(const JobTree& tree)
{
    std::vector<std::string> paths;
    for (std::size_t index = 0; index < tree.Count(); ++index) {
        std::string path;
        for (std::size_t at = index; at != JobTree::NoParent; at = tree[at].Parent)
            path = (tree[at].Parent == JobTree::NoParent ? std::string("R") : tree[at].Text) +
                   (path.empty() ? "" : "/" + path);
        paths.push_back(path);
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

// True when every subtree is one run of consecutive indexes right after its node: the order
// in which a tree view shows the nodes and the job walks them.
inline bool IsInShowOrder(const JobTree& tree)
{
    for (std::size_t index = 1; index < tree.Count(); ++index) {
        const std::size_t parent = tree[index].Parent;
        if (parent == JobTree::NoParent) continue;
        for (std::size_t between = parent + 1; between < index; ++between) {
            std::size_t at = between;
            while (at != JobTree::NoParent && at != parent) at = tree[at].Parent;
            if (at != parent) return false;
        }
    }
    return true;
}
