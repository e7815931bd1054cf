/*
 * Writes replacement checksum files under temporary names and renames each one over the old file
 * once its key's folder is done. A map from key to paths links Begin to the later PutInPlace or
 * DiscardAll.
 */
#include "jobs/ChecksumFilesAside.h"

#include "files/FileInfo.h"
#include "files/PathHelpers.h"
#include "platform/ReplaceFile.h"
#include "program/RunState.h"

#include <cerrno>
#include <cstdio>

#include <unistd.h>

namespace {

std::string FullPath(const std::string& folder, const std::string& name)
{
    return name.starts_with('/') ? name : JoinedPath(folder, name);
}

} // namespace

bool ChecksumFileReplaceable(RunState& run)
{
    // The name is resolved against the held entry folder, so a bare name is looked up there.
    const FileFacts facts =
        GetFileInfo(run.Checksums.ChecksumFileName, FileFactsSettings{}, run.HoldEntryFolder().Descriptor());
    return facts.Exists && !facts.IsDirectory;
}

std::string ChecksumFilesAside::Begin(const std::string& key, const std::string& folder, const std::string& name)
{
    const std::string temporary = TemporaryNameBeside(name);
    // A second Begin for the same key replaces the paths kept for it.
    m_files[key] = Aside{.Name = temporary, .Temporary = FullPath(folder, temporary), .Final = FullPath(folder, name)};
    return temporary;
}

std::string ChecksumFilesAside::WrittenName(const std::string& key) const
{
    const auto found = m_files.find(key);
    return found == m_files.end() ? std::string() : found->second.Name;
}

int ChecksumFilesAside::PutInPlace(const std::string& key)
{
    const auto found = m_files.find(key);
    if (found == m_files.end()) return 0;
    // The entry is copied before erase, which invalidates the iterator.
    const Aside aside = found->second;
    m_files.erase(found);
    // ENOENT counts as success: nothing was written aside, so the old file stays.
    if (::rename(aside.Temporary.c_str(), aside.Final.c_str()) == 0 || errno == ENOENT) return 0;
    // errno is saved before unlink can change it. The temporary is then removed and the old file
    // keeps its name.
    const int error = errno;
    ::unlink(aside.Temporary.c_str());
    return error;
}

int ChecksumFilesAside::PutAllInPlace()
{
    int error = 0;
    while (!m_files.empty()) {
        // PutInPlace erases the key, so the loop ends. Every file is tried, and the first error is
        // the one returned.
        const int failed = PutInPlace(m_files.begin()->first);
        if (error == 0) error = failed;
    }
    return error;
}

void ChecksumFilesAside::DiscardAll()
{
    // Results of unlink are not checked.
    for (const auto& [key, aside] : m_files) ::unlink(aside.Temporary.c_str());
    m_files.clear();
}
