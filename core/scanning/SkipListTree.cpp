#include "scanning/SkipListTree.h"

#include "program/Program.h"
#include "scanning/SkipListMatching.h"
#include "scanning/TreeRemoval.h"

std::size_t ApplySkipListToTree(Program& program, JobTree& tree, const std::vector<std::string>& list,
                                SkipListKind kind)
{
    if (list.empty()) return 0;
    const auto matches = kind == SkipListKind::Directories ? MatchesDirectorySkipList : MatchesFileSkipList;
    return RemoveTreeNodes(program.Run, tree, [&](std::size_t, const JobTree::Node& node) {
        program.Host.ProcessEvents();
        return matches(node.Text, list);
    });
}
