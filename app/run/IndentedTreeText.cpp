/*
 * Turns a job tree into tab-indented text and saves it. IndentedTreeText walks the nodes
 * depth-first with a stack of its own, and SaveIndentedTreeText writes the result through
 * QSaveFile, which replaces the target only when commit succeeds.
 */
#include "run/IndentedTreeText.h"

#include <QSaveFile>

#include <utility>
#include <vector>

std::string IndentedTreeText(const JobTree& tree)
{
    std::string text;
    // Nodes still to write with their depth, the next one last; a stack keeps deep trees off
    // the call stack.
    std::vector<std::pair<std::size_t, std::size_t>> pending;
    // Roots are pushed from last to first, so the first root is popped and written first.
    for (std::size_t node = tree.Count(); node-- > 0;)
        if (tree[node].Parent == JobTree::NoParent) pending.emplace_back(node, 0);
    while (!pending.empty()) {
        const auto [node, depth] = pending.back();
        pending.pop_back();
        text.append(depth, '\t');
        text += tree[node].Text;
        text += "\r\n";
        const std::vector<std::size_t>& children = tree[node].Children;
        // Children go on in reverse for the same reason: the first child comes off next, before
        // its siblings.
        for (auto child = children.rbegin(); child != children.rend(); ++child) pending.emplace_back(*child, depth + 1);
    }
    return text;
}

bool SaveIndentedTreeText(const JobTree& tree, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const std::string text = IndentedTreeText(tree);
    if (file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size())) return false;
    return file.commit();
}
