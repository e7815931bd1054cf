/*
 * Rebuilds a tree with every group of siblings sorted by text. It sorts each node's child list and
 * the top-level nodes, walks them depth first into a new index order, then appends the nodes in
 * that order to a fresh tree and moves it over the old one.
 */
#include "scanning/TreeSort.h"

#include <algorithm>
#include <utility>
#include <vector>

void SortTreeByText(JobTree& tree)
{
    const std::size_t count = tree.Count();
    const auto byText = [&tree](std::size_t left, std::size_t right) { return tree[left].Text < tree[right].Text; };
    std::vector<std::size_t> topLevel;
    for (std::size_t node = 0; node < count; ++node) {
        if (tree[node].Parent == JobTree::NoParent) topLevel.push_back(node);
        std::stable_sort(tree[node].Children.begin(), tree[node].Children.end(), byText);
    }
    std::stable_sort(topLevel.begin(), topLevel.end(), byText);

    // The new index order: each node followed by its subtree, children in their sorted order.
    std::vector<std::size_t> order;
    order.reserve(count);
    // The stack holds nodes reversed so the smallest text pops first, and children are pushed
    // reversed for the same reason, which gives pre-order. Example: top-level A and B are pushed
    // as B, A; A pops first, and its children come before B.
    std::vector<std::size_t> pending(topLevel.rbegin(), topLevel.rend());
    while (!pending.empty()) {
        const std::size_t node = pending.back();
        pending.pop_back();
        order.push_back(node);
        const auto& children = tree[node].Children;
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }

    std::vector<std::size_t> newIndex(count);
    for (std::size_t index = 0; index < count; ++index) newIndex[order[index]] = index;
    JobTree sorted;
    for (const std::size_t node : order) {
        JobTree::Node& old = tree[node];
        const std::size_t parent = old.Parent == JobTree::NoParent ? JobTree::NoParent : newIndex[old.Parent];
        const std::size_t index = sorted.Append(parent, std::move(old.Text), std::move(old.Data), old.ImageIndex);
        sorted[index].StateIndex = old.StateIndex;
    }
    tree = std::move(sorted);
}
