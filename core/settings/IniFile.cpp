#include "settings/IniFile.h"

#include "platform/FolderSync.h"
#include "platform/WriteAll.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// File times come from the kernel's coarse clock (a tick of at most 10 ms): a change within
// this span of the last one may keep the same time stamp, so a parse of such a young file is
// not trusted for the next read.
constexpr long kRacyNanoseconds = 50'000'000L;

bool ReadWholeFile(const std::string& path, std::string& content)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    content.clear();
    char buffer[16384];
    while (true) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        content.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return true;
}

} // namespace

IniFile::IniFile(std::string path) : m_path(std::move(path)) {}

void IniFile::SetPath(const std::string& path)
{
    if (path == m_path) return;
    m_path = path;
    m_stamp = {};
    m_trusted = false;
}

bool IniFile::Exists() const
{
    struct stat st {};
    return ::stat(m_path.c_str(), &st) == 0;
}

IniFile::Stamp IniFile::StampOf(const std::string& path)
{
    Stamp stamp;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return stamp;
    stamp.Valid = true;
    stamp.Device = st.st_dev;
    stamp.Inode = st.st_ino;
    stamp.Size = st.st_size;
    stamp.Modified = st.st_mtim;
    return stamp;
}

bool IniFile::SameStamp(const Stamp& a, const Stamp& b)
{
    return a.Valid && b.Valid && a.Device == b.Device && a.Inode == b.Inode && a.Size == b.Size
        && a.Modified.tv_sec == b.Modified.tv_sec && a.Modified.tv_nsec == b.Modified.tv_nsec;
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
    m_readable = now.Valid && ReadWholeFile(m_path, content);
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
    const long long age = (static_cast<long long>(clock.tv_sec) - now.Modified.tv_sec) * 1'000'000'000LL
                        + (clock.tv_nsec - now.Modified.tv_nsec);
    m_trusted = age >= kRacyNanoseconds;
    return m_document;
}

bool IniFile::Save(const IniDocument& document, std::string& error, FolderSyncing syncing)
{
    std::string temp = m_path + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    struct stat old {};
    const mode_t mode = ::stat(m_path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
    const bool written = ::fchmod(fd, mode) == 0 && WriteAll(fd, document.Serialize()) && ::fsync(fd) == 0;
    const int writeErrno = errno;
    if (::close(fd) != 0 || !written) {
        error = std::strerror(written ? errno : writeErrno);
        ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), m_path.c_str()) != 0) {
        error = std::strerror(errno);
        ::unlink(temp.c_str());
        return false;
    }
    // Make the rename itself durable.
    if (syncing == FolderSyncing::Now) SyncFolder(FolderOfPath(m_path));
    m_document = document;
    ++m_generation;
    m_stamp = StampOf(m_path);
    m_trusted = false;
    return true;
}
