/*
 * Removes skip-list matches from a job tree. The list and its switch come from the configuration,
 * the matching rule is chosen by kind, and RemoveTreeNodes keeps CurrentEntry valid.
 */
#include "scanning/SkipListTree.h"

#include "program/Program.h"
#include "scanning/SkipListStore.h"
#include "scanning/SkipListMatching.h"
#include "scanning/TreeRemoval.h"

std::size_t ApplySkipListToTree(Program& program, JobTree& tree, const std::vector<std::string>& list,
                                SkipListKind kind)
{
    // An empty list matches nothing, so the walk over the tree is skipped.
    if (list.empty()) return 0;
    const auto matches = kind == SkipListKind::Directories ? MatchesDirectorySkipList : MatchesFileSkipList;
    return RemoveTreeNodes(program.Run, tree, [&](std::size_t, const JobTree::Node& node) {
        program.Host.ProcessEvents();
        return matches(node.Text, list);
    });
}

std::size_t ApplySkipListIfEnabled(Program& program, JobTree& tree, SkipListKind kind)
{
    if (!SkipListEnabled(program.Config, kind)) return 0;
    std::vector<std::string> list;
    LoadSkipList(program.Config, kind, list);
    return ApplySkipListToTree(program, tree, list, kind);
}
