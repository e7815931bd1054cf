#include "jobs/JobEngine.h"

#include "checksumfile/ChecksumLayout.h"
#include "engine/FileHashing.h"
#include "engine/ReadAhead.h"
#include "files/MarkerFiles.h"
#include "files/PathHelpers.h"
#include "program/Program.h"

#include <algorithm>
#include <thread>

namespace {

// Below this size, handing a file over and taking its checksum back costs the job's thread
// about as much as hashing it. CRC-32 runs about ten times as fast as MD5. Such CRC-32 files
// are planned as quick ones, which the job's thread reads beside one worker fewer; smaller
// digest files are left to the job's thread alone.
std::int64_t QuickFileSize(HashKind kind)
{
    return kind == HashKind::Crc32 ? std::int64_t{256} << 10 : std::int64_t{16} << 10;
}

} // namespace

std::size_t JobEngine::DefaultReadingThreads()
{
    return std::max(1U, std::thread::hardware_concurrency());
}

void JobEngine::StartReadAhead()
{
    StopReadAhead();
    const JobFlags& flags = m_program.Run.Flags;
    const ReadBufferSize blocks = m_program.Config.Get<ReadBufferSize>(Setting::ReadBufferSize);
    const bool hashes = flags.Kind == JobKind::Create || (flags.Kind == JobKind::Verify && !flags.MissingFileMode);
    // An impossible block size is left to the engines, which report it.
    if (ReadingThreads < 2 || !hashes || Crc32BlockSize(blocks) == 0) return;
    m_readAhead = std::make_unique<ReadAhead>(ReadingThreads, Crc32BlockSize(blocks), Md5BlockSize(blocks));
}

void JobEngine::StopReadAhead()
{
    m_readAhead.reset();
    m_planNext = 0;
    m_planEnd = 0;
}

bool JobEngine::WaitForReadAhead(std::size_t index)
{
    return m_readAhead && m_readAhead->WaitUntilDone(index);
}

void JobEngine::PlanReadAhead(std::size_t index)
{
    if (!m_readAhead) return;
    if (index >= m_planEnd) {
        m_planNext = std::max(m_planNext, index);
        m_planEnd = EndOfKnownStretch(index);
    }
    while (m_planNext < m_planEnd && m_readAhead->HasRoom()) {
        const std::size_t at = m_planNext++;
        const JobEntry* node = m_queue->Data(at);
        if (!node) continue;
        const std::optional<HashKind> kind = ReadAheadKind(*node);
        if (!kind) continue;
        const bool quick = node->Size < QuickFileSize(*kind);
        if (!quick || *kind == HashKind::Crc32) m_readAhead->Plan(at, *kind, node->FilePath, node->Name, quick);
    }
}

std::size_t JobEngine::EndOfKnownStretch(std::size_t index) const
{
    const JobFlags& flags = m_program.Run.Flags;
    const std::size_t count = m_queue->Count();
    if (flags.Kind != JobKind::Create && !flags.QuickVerifyMode) return count;
    const JobEntry* first = m_queue->Data(index);
    std::size_t end = index + 1;
    // The files that follow in the same folder; a folder node starts the next one.
    while (first && end < count) {
        const JobEntry* node = m_queue->Data(end);
        if (!node || node->IsFolder || node->FilePath != first->FilePath) break;
        ++end;
    }
    return end;
}

std::optional<HashKind> JobEngine::ReadAheadKind(const JobEntry& node)
{
    const JobFlags& flags = m_program.Run.Flags;
    if (node.IsFolder || node.FileMissing || !node.ChecksumFileReadable) return std::nullopt;
    if (flags.Kind == JobKind::Create) {
        if (flags.Family == ListFamily::None) return std::nullopt;
        return JobHashKind(flags, m_program.Run.Checksums);
    }
    // A verify reads each entry for the checksum its list gives, unless it will not judge it.
    const std::string& expected = node.ExpectedChecksum;
    const HashKind kind = ExpectedKindOf(node);
    if (!IsWellFormedChecksum(expected, kind) || IsMarkerFile(JoinedPath(node.FilePath, node.Name)))
        return std::nullopt;
    if (flags.QuickVerifyMode &&
        m_checkRecord.ListsAsVerified(IncludeTrailingDelimiter(ExcludeTrailingDelimiter(node.FilePath)), node.Name))
        return std::nullopt;
    return kind;
}
