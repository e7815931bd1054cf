#pragma once

#include <cassert>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The core model of a tree view: nodes in index order, parents before their children, each
// node owning its record. Index order is the order of Append; a builder that adds a folder's
// entries right after the folder gets the order a tree view shows. The windows show a tree
// through an adapter; the jobs, skip lists and permission checks work on this model only.
template <typename Record> class NodeTree {
public:
    static constexpr std::size_t NoParent = static_cast<std::size_t>(-1);

    struct Node {
        std::size_t Parent = NoParent;
        std::string Text;
        int ImageIndex = -1;
        int StateIndex = -1;
        std::vector<std::size_t> Children; // in index order
        std::unique_ptr<Record> Data;      // may be empty
    };

    // Adds a node as the last child of `parent` (NoParent: a top-level node); returns its index.
    std::size_t Append(std::size_t parent, std::string text, std::unique_ptr<Record> data, int imageIndex = -1)
    {
        const std::size_t index = m_nodes.size();
        assert(parent == NoParent || parent < index);
        Node node;
        node.Parent = parent;
        node.Text = std::move(text);
        node.ImageIndex = imageIndex;
        node.Data = std::move(data);
        m_nodes.push_back(std::move(node));
        if (parent != NoParent) m_nodes[parent].Children.push_back(index);
        return index;
    }

    // Room for `count` nodes in all, for a caller that knows how many will come: the nodes are
    // then held once, without a grown store's spare room.
    void Reserve(std::size_t count) { m_nodes.reserve(count); }

    std::size_t Count() const { return m_nodes.size(); }
    bool Empty() const { return m_nodes.empty(); }
    Node& operator[](std::size_t index) { return m_nodes[index]; }
    const Node& operator[](std::size_t index) const { return m_nodes[index]; }
    Record* Data(std::size_t index) const { return m_nodes[index].Data.get(); }

    auto begin() { return m_nodes.begin(); }
    auto end() { return m_nodes.end(); }
    auto begin() const { return m_nodes.begin(); }
    auto end() const { return m_nodes.end(); }

    void Clear() { m_nodes.clear(); }

    // Removes every node for which remove(index, node) is true, together with its descendants,
    // in one pass; the others keep their order. Returns the number of nodes removed.
    template <typename Predicate> std::size_t RemoveIf(Predicate remove)
    {
        std::vector<std::size_t> newIndex(m_nodes.size(), NoParent);
        std::size_t kept = 0;
        for (std::size_t index = 0; index < m_nodes.size(); ++index) {
            const std::size_t parent = m_nodes[index].Parent;
            const bool parentGone = parent != NoParent && newIndex[parent] == NoParent;
            if (parentGone || remove(index, std::as_const(m_nodes[index]))) continue;
            newIndex[index] = kept++;
        }
        const std::size_t removed = m_nodes.size() - kept;
        if (removed == 0) return 0;
        std::vector<Node> nodes;
        nodes.reserve(kept);
        for (std::size_t index = 0; index < m_nodes.size(); ++index) {
            if (newIndex[index] == NoParent) continue;
            Node& node = m_nodes[index];
            node.Children.clear();
            if (node.Parent != NoParent) node.Parent = newIndex[node.Parent];
            nodes.push_back(std::move(node));
        }
        for (std::size_t index = 0; index < nodes.size(); ++index)
            if (nodes[index].Parent != NoParent) nodes[nodes[index].Parent].Children.push_back(index);
        m_nodes = std::move(nodes);
        return removed;
    }

private:
    std::vector<Node> m_nodes;
};
