/*
 * Tests NodeTree<Payload>, a tree whose nodes are kept in index order. Append takes a parent index
 * (or NoParent), a text, an owned record that may be null and an image index, and returns the new
 * node's index. Each node keeps its Parent and the indexes of its Children. RemoveIf drops each
 * matching node with its whole subtree, renumbers the survivors and keeps each survivor's record
 * at the same address.
 */
#include "records/NodeTree.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct Payload {
    int Value = 0;
};

using Tree = NodeTree<Payload>;

std::vector<std::string> Texts(const Tree& tree)
{
    std::vector<std::string> texts;
    for (const auto& node : tree) texts.push_back(node.Text);
    return texts;
}

// root
//   a
//     a1
//     a2
//   b
//     b1
// other
Tree Sample()
{
    Tree tree;
    // The last argument is the image index; b, b1 and other are appended without one.
    const std::size_t root = tree.Append(Tree::NoParent, "root", std::make_unique<Payload>(Payload{1}), 0);
    const std::size_t a = tree.Append(root, "a", std::make_unique<Payload>(Payload{2}), 1);
    tree.Append(a, "a1", std::make_unique<Payload>(Payload{3}), 2);
    // A null record is allowed, and Data then returns nullptr for that node.
    tree.Append(a, "a2", nullptr, 2);
    const std::size_t b = tree.Append(root, "b", std::make_unique<Payload>(Payload{5}));
    tree.Append(b, "b1", std::make_unique<Payload>(Payload{6}));
    tree.Append(Tree::NoParent, "other", nullptr);
    return tree;
}

TEST(NodeTree, AppendKeepsIndexOrderAndLinks)
{
    const Tree tree = Sample();
    ASSERT_EQ(tree.Count(), 7u);
    EXPECT_EQ(Texts(tree), (std::vector<std::string>{"root", "a", "a1", "a2", "b", "b1", "other"}));
    // Children are listed in append order: root's are a (1) and b (4).
    EXPECT_EQ(tree[0].Children, (std::vector<std::size_t>{1, 4}));
    EXPECT_EQ(tree[1].Children, (std::vector<std::size_t>{2, 3}));
    EXPECT_EQ(tree[5].Parent, 4u);
    EXPECT_EQ(tree[6].Parent, Tree::NoParent);
    EXPECT_EQ(tree[2].ImageIndex, 2);
    EXPECT_EQ(tree.Data(4)->Value, 5);
    EXPECT_EQ(tree.Data(3), nullptr);
}

TEST(NodeTree, RecordsStayPutWhileTheTreeGrows)
{
    Tree tree;
    const std::size_t first = tree.Append(Tree::NoParent, "first", std::make_unique<Payload>(Payload{42}));
    const Payload* kept = tree.Data(first);
    for (int i = 0; i < 1000; ++i) tree.Append(first, "child", std::make_unique<Payload>());
    // Data gives the same address after 1000 appends, so pointers to records survive the tree's
    // growth.
    EXPECT_EQ(tree.Data(first), kept);
    EXPECT_EQ(kept->Value, 42);
}

TEST(NodeTree, RemoveIfTakesSubtreesAndRenumbers)
{
    Tree tree = Sample();
    const Payload* b1 = tree.Data(5);
    const std::size_t removed = tree.RemoveIf([](std::size_t, const Tree::Node& node) { return node.Text == "a"; });
    // Three nodes go: "a" with its children a1 and a2.
    EXPECT_EQ(removed, 3u);
    EXPECT_EQ(Texts(tree), (std::vector<std::string>{"root", "b", "b1", "other"}));
    EXPECT_EQ(tree[0].Children, (std::vector<std::size_t>{1}));
    EXPECT_EQ(tree[1].Parent, 0u);
    EXPECT_EQ(tree[2].Parent, 1u);
    EXPECT_EQ(tree[1].Children, (std::vector<std::size_t>{2}));
    EXPECT_EQ(tree.Data(2), b1) << "the surviving records move with their nodes";

    EXPECT_EQ(tree.RemoveIf([](std::size_t, const Tree::Node&) { return false; }), 0u);
    // Removing index 0 takes root, b and b1, leaving only "other" at index 0.
    EXPECT_EQ(tree.RemoveIf([](std::size_t index, const Tree::Node&) { return index == 0; }), 3u);
    EXPECT_EQ(Texts(tree), (std::vector<std::string>{"other"}));
    tree.Clear();
    EXPECT_TRUE(tree.Empty());
}

} // namespace
