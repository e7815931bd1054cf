#include "scanning/ChecksumFileExclusion.h"

#include "files/PathHelpers.h"
#include "scanning/TreeRemoval.h"

std::size_t LeaveOutChecksumFile(RunState& run, JobTree& tree, const std::string& checksumFile)
{
    return RemoveTreeNodes(run, tree, [&](std::size_t, const JobTree::Node& node) {
        const tNodeInfo* record = node.Data.get();
        return record != nullptr && !record->Path && IncludeTrailingDelimiter(record->FilePath) + record->Name == checksumFile;
    });
}

std::size_t LeaveOutChecksumFileInEveryFolder(RunState& run, JobTree& tree, const std::string& name)
{
    return RemoveTreeNodes(run, tree, [&](std::size_t, const JobTree::Node& node) {
        const tNodeInfo* record = node.Data.get();
        return record != nullptr && !record->Path && record->Name == name;
    });
}
