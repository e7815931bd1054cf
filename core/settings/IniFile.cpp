#include "settings/IniFile.h"

#include "platform/FolderSync.h"
#include "platform/ReplaceFile.h"

#include <cstdlib>
#include <cstring>

#include <sys/stat.h>

namespace {

// File times come from the kernel's coarse clock (a tick of at most 10 ms): a change within
// this span of the last one may keep the same time stamp, so a parse of such a young file is
// not trusted for the next read.
constexpr long kRacyNanoseconds = 50'000'000L;

} // namespace

IniFile::IniFile(std::string path, Links links) : m_path(std::move(path)), m_links(links) {}

void IniFile::SetPath(const std::string& path)
{
    if (path == m_path) return;
    m_path = path;
    m_stamp = {};
    m_trusted = false;
}

bool IniFile::Exists() const
{
    return StampOf(m_path).Valid;
}

IniFile::Stamp IniFile::StampOf(const std::string& path) const
{
    Stamp stamp;
    struct stat st {};
    const int looked = m_links == Links::Refuse ? ::lstat(path.c_str(), &st) : ::stat(path.c_str(), &st);
    if (looked != 0) return stamp;
    stamp.Valid = true;
    stamp.Device = st.st_dev;
    stamp.Inode = st.st_ino;
    stamp.Size = st.st_size;
    stamp.Modified = st.st_mtim;
    return stamp;
}

bool IniFile::SameStamp(const Stamp& a, const Stamp& b)
{
    return a.Valid && b.Valid && a.Device == b.Device && a.Inode == b.Inode && a.Size == b.Size &&
           a.Modified.tv_sec == b.Modified.tv_sec && a.Modified.tv_nsec == b.Modified.tv_nsec;
}

const IniDocument& IniFile::Load()
{
    const auto checkTime = std::chrono::steady_clock::now();
    if (m_trusted && m_recheckInterval.count() > 0 && checkTime - m_checked < m_recheckInterval) return m_document;
    m_checked = checkTime;
    const Stamp now = StampOf(m_path);
    m_found = now.Valid;
    if (m_trusted && SameStamp(now, m_stamp)) return m_document;

    std::string content;
    m_readable = now.Valid && ReadRegularFile(m_path, content, kIniFileSizeLimit, m_links).Whole();
    if (!m_readable) {
        m_document = IniDocument{};
        ++m_generation;
        m_stamp = {};
        m_trusted = false;
        return m_document;
    }
    m_document = IniDocument::Parse(content);
    ++m_generation;
    m_stamp = now;

    timespec clock{};
    ::clock_gettime(CLOCK_REALTIME, &clock);
    const long long age = (static_cast<long long>(clock.tv_sec) - now.Modified.tv_sec) * 1'000'000'000LL +
                          (clock.tv_nsec - now.Modified.tv_nsec);
    m_trusted = age >= kRacyNanoseconds;
    return m_document;
}

bool IniFile::Save(const IniDocument& document, std::string& error, Durability durability)
{
    const std::string target = WrittenPath();
    // The new file takes the old one's permissions; anything but a regular file (a link that is
    // not followed, a FIFO) has none to pass on.
    struct stat old {};
    const mode_t mode = ::lstat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode) ? (old.st_mode & 07777) : 0644;
    const bool now = durability == Durability::Now;
    const ContentFlush flush = now ? ContentFlush::BeforeRename : ContentFlush::ByCaller;
    if (const int failed = ReplaceFile(target, document.Serialize(), mode, TemporaryNaming::Unnamed, flush);
        failed != 0) {
        error = std::strerror(failed);
        return false;
    }
    // Make the rename itself durable.
    if (now) SyncFolder(FolderOfPath(target));
    m_document = document;
    ++m_generation;
    m_stamp = StampOf(m_path);
    m_trusted = false;
    return true;
}

std::string IniFile::WrittenPath() const
{
    // A file reached through a link (as users keep their dotfiles) is written where the link
    // leads, so that the link stays.
    struct stat facts {};
    if (m_links == Links::Refuse || ::lstat(m_path.c_str(), &facts) != 0 || !S_ISLNK(facts.st_mode)) return m_path;
    char* const resolved = ::realpath(m_path.c_str(), nullptr);
    if (!resolved) return m_path;
    std::string target(resolved);
    std::free(resolved);
    return target;
}
