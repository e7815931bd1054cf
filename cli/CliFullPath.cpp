#include "cli/CliJobTrees.h"

#include "files/FileInfo.h"
#include "files/PathHelpers.h"
#include "program/Program.h"

#include <memory>

#include <unistd.h>

namespace {

std::unique_ptr<tNodeInfo> FileNode(const FileFactsSettings& settings, const std::string& folder,
                                    const std::string& name)
{
    auto node = std::make_unique<tNodeInfo>();
    node->Name = name;
    node->FilePath = IncludeTrailingDelimiter(folder);
    const TFileInfoRec facts = GetFileInfo(node->FilePath + name, settings);
    node->Size = facts.Size;
    node->SizeText = facts.SizeText;
    node->DateText = facts.DateText;
    node->TimeText = facts.TimeText;
    node->FileMissing = !facts.Exists;
    node->Readable = facts.Exists;
    return node;
}

} // namespace

std::string CliFullPath(const std::string& path)
{
    if (path.starts_with('/')) return ExcludeTrailingDelimiter(path);
    std::string folder(4096, '\0');
    if (!::getcwd(folder.data(), folder.size())) return path;
    folder.resize(folder.find('\0'));
    std::string full = IncludeTrailingDelimiter(folder) + path;
    while (full.size() > 2 && full.ends_with("/.")) full.resize(full.size() - 2);
    return ExcludeTrailingDelimiter(full);
}

void AddChecksumEntries(Program& program, JobTree& tree)
{
    const TChecksumRec& rec = program.Run.ChecksumRec;
    const FileFactsSettings settings = ReadFileFactsSettings(program.Config);
    for (std::size_t index = 0; index < rec.FileName.size(); ++index) {
        auto node = FileNode(settings, rec.ChecksumFileFilepath, rec.FileName[index]);
        node->CRC_Old = rec.Checksum[index];
        node->ChecksumFileFilename = rec.ChecksumFileFileName;
        tree.Append(JobTree::NoParent, rec.FileName[index], std::move(node));
    }
}
