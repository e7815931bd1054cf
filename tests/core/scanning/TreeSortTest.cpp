/*
 * Checks that SortTreeByText reorders siblings by text and renumbers the nodes so each folder's
 * subtree follows it. Records, image and state indexes must move with their nodes.
 */
#include "scanning/TreeSort.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(TreeSort, OrdersChildrenByTextAndKeepsSubtreesWithTheirFolder)
{
    JobTree tree;
    const std::size_t root = tree.Append(JobTree::NoParent, "/root", std::make_unique<JobEntry>());
    tree.Append(root, "b.txt", nullptr, 5);
    const std::size_t sub = tree.Append(root, "a-folder", nullptr, 0);
    tree.Append(sub, "z.bin", nullptr);
    tree.Append(sub, "y.bin", nullptr);
    auto record = std::make_unique<JobEntry>();
    const JobEntry* kept = record.get();
    tree.Append(root, "B.txt", std::move(record));
    tree[1].StateIndex = 23;

    SortTreeByText(tree);

    ASSERT_EQ(tree.Count(), 6u);
    const char* expected[] = {"/root", "B.txt", "a-folder", "y.bin", "z.bin", "b.txt"};
    for (std::size_t index = 0; index < tree.Count(); ++index) EXPECT_EQ(tree[index].Text, expected[index]);
    // Uppercase sorts first here, so "B.txt" comes before "a-folder" and "b.txt" comes last.
    // Because the folder's two children follow it directly, the root's children are 1, 2 and 5.
    EXPECT_EQ(tree[0].Children, (std::vector<std::size_t>{1, 2, 5}));
    EXPECT_EQ(tree[2].Children, (std::vector<std::size_t>{3, 4}));
    EXPECT_EQ(tree[3].Parent, 2u);
    EXPECT_EQ(tree.Data(1), kept) << "records move with their nodes";
    EXPECT_EQ(tree[5].ImageIndex, 5);
    // The fourth Append argument and the StateIndex set on b.txt before sorting are both found at
    // its new index 5.
    EXPECT_EQ(tree[5].StateIndex, 23);
}

} // namespace
