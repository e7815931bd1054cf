#include "engine/FileHashing.h"

#include "engine/Crc32.h"
#include "engine/Md5.h"
#include "files/Percent.h"
#include "host/BugNotice.h"
#include "host/FileProgress.h"
#include "host/UiHost.h"
#include "platform/LongPath.h"
#include "platform/SystemErrorText.h"
#include "records/RunRecords.h"
#include "settings/ConfigStore.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t kLargestBlock = 65537;
constexpr std::int64_t kReadAheadAdviceSize = 1 << 20;
constexpr std::uint8_t kBadBlockSizeNotice = 19;

// An open file for hashing, closed when it goes out of scope.
class HashedFile {
public:
    ~HashedFile()
    {
        if (m_fd >= 0) ::close(m_fd);
    }

    // Opens without ever blocking: a FIFO, socket or device is refused, not waited on.
    bool Open(int folder, const std::string& name, ChecksumList& rec, bool seenRegular)
    {
        // Judged before opening, since opening a device can already act on it; judged again on
        // what was opened, in case the name changed hands in between.
        const PathAt at = ReachPath(name, folder);
        if (!at.Reached) return Fail(rec, errno);
        struct stat st {};
        if (!seenRegular) {
            if (::fstatat(at.Folder, at.Name.c_str(), &st, 0) != 0) return Fail(rec, errno);
            if (!IsRegular(st, rec)) return false;
        }
        m_fd = ::openat(at.Folder, at.Name.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
        if (m_fd < 0) return Fail(rec, errno);
        if (::fstat(m_fd, &st) != 0) return Fail(rec, errno);
        if (!IsRegular(st, rec)) return false;
        m_size = st.st_size;
        // A small file is read in one go by the default read-ahead; the advice only pays off
        // where the kernel would otherwise read ahead too little.
        if (m_size >= kReadAheadAdviceSize) ::posix_fadvise(m_fd, 0, 0, POSIX_FADV_SEQUENTIAL);
        return true;
    }

    // Fills up to `size` bytes (a short count only at the end of the file); -1 on an error.
    // The file is read up to the size it had when it was opened: a short read before that is
    // continued, and there the file ends without asking it once more, so a file that grows
    // while it is read is judged as it was. A file that tells no size (as some kernel files
    // do) is read until it gives no more.
    long long Read(std::uint8_t* buffer, std::size_t size, ChecksumList& rec)
    {
        if (m_size > 0 && m_position >= m_size) return 0;
        const std::size_t wanted =
            m_size > 0
                ? static_cast<std::size_t>(std::min<std::int64_t>(static_cast<std::int64_t>(size), m_size - m_position))
                : size;
        std::size_t filled = 0;
        while (filled < wanted) {
            const ssize_t got = ::read(m_fd, buffer + filled, wanted - filled);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) {
                Fail(rec, errno);
                return -1;
            }
            if (got == 0) break;
            filled += static_cast<std::size_t>(got);
        }
        m_position += static_cast<std::int64_t>(filled);
        return static_cast<long long>(filled);
    }

    int Percent() const { return static_cast<int>(::Percent(m_position, m_size)); }

    static bool IsRegular(const struct stat& st, ChecksumList& rec)
    {
        if (S_ISDIR(st.st_mode)) return Fail(rec, EISDIR);
        if (S_ISREG(st.st_mode)) return true;
        Fail(rec, ENODEV);
        // "No such device" would mislead: say what the name is instead.
        rec.IOMessage = std::string("not a regular file, ") + KindOfSpecialFile(st.st_mode);
        return false;
    }

    static const char* KindOfSpecialFile(mode_t mode)
    {
        if (S_ISFIFO(mode)) return "a named pipe";
        if (S_ISSOCK(mode)) return "a socket";
        if (S_ISCHR(mode)) return "a character device";
        if (S_ISBLK(mode)) return "a block device";
        return "of an unknown kind";
    }

    static bool Fail(ChecksumList& rec, int code)
    {
        rec.IOResult = code;
        rec.IOMessage = SystemErrorText(code);
        return false;
    }

private:
    int m_fd = -1;
    std::int64_t m_size = 0;
    std::int64_t m_position = 0;
};

bool IsReadBufferSize(ReadBufferSize setting)
{
    return setting >= ReadBufferSize::Small && setting <= ReadBufferSize::ExtraLarge;
}

// The block-size setting, read afresh; an impossible value raises the internal-error notice.
// When the notice is closed without ending the program, the file counts as unreadable.
ReadBufferSize BlockSizeSetting(EngineContext& context)
{
    const ReadBufferSize setting = context.Config.Get<ReadBufferSize>(Setting::ReadBufferSize);
    if (!IsReadBufferSize(setting)) {
        ShowBugNotice(context.Host, kBadBlockSizeNotice, StoredNumber(setting));
        context.Checksums.IOResult = -1;
        context.Checksums.IOMessage = "Invalid block size setting";
    }
    return setting;
}

void PauseAfterComputedFile(EngineContext& context)
{
    if (context.Config.Get<bool>(Setting::ProgressBarFix) && !context.Config.Get<bool>(Setting::ProgressBarOff) &&
        context.Pause)
        context.Pause(500);
}

void ShowProgress(EngineContext& context, int percent, bool whateverTheStyle)
{
    if (context.Progress && (whateverTheStyle || context.Progress->ShowsPosition()))
        context.Progress->SetPosition(percent);
}

} // namespace

std::size_t Crc32BlockSize(ReadBufferSize setting)
{
    static constexpr std::size_t sizes[] = {1025, 16387, 32769, 65537};
    return IsReadBufferSize(setting) ? sizes[StoredNumber(setting)] : 0;
}

std::size_t Md5BlockSize(ReadBufferSize setting)
{
    static constexpr std::size_t sizes[] = {1024, 16284, 32768, 65536};
    return IsReadBufferSize(setting) ? sizes[StoredNumber(setting)] : 0;
}

FileHashResult GetFileCRC32(EngineContext& context, int folder, const std::string& fileName, std::string& crcText)
{
    HashedFile file;
    if (!file.Open(folder, fileName, context.Checksums, context.NameSeenRegular)) return FileHashResult::IOError;
    if (context.WriteLog) context.WriteLog(LogEvent::FullModeReading);
    context.Flags.CheckingInProgress = true;

    // One buffer for the whole file, as large as the largest request.
    const auto buffer = std::make_unique_for_overwrite<std::uint8_t[]>(kLargestBlock);
    std::uint32_t crc = 0;
    while (true) {
        ShowProgress(context, file.Percent(), false);
        if (context.Flags.CancelRequested) return FileHashResult::Cancelled;
        if (context.Flags.SkipRequested) return FileHashResult::Skipped;
        const std::size_t blockSize = Crc32BlockSize(BlockSizeSetting(context));
        if (blockSize == 0) return FileHashResult::IOError;
        const long long got = file.Read(buffer.get(), blockSize, context.Checksums);
        if (got < 0) return FileHashResult::IOError;
        crc = Crc32Update(crc, buffer.get(), static_cast<std::size_t>(got));
        context.Host.ProcessEvents();
        if (got == 0) break;
    }
    ShowProgress(context, 100, true);
    context.Flags.CheckingInProgress = false;
    crcText = CRC32ToHex(crc);
    PauseAfterComputedFile(context);
    return FileHashResult::Computed;
}

FileHashResult GetFileMD5(EngineContext& context, int folder, const std::string& fileName, std::string& digestText)
{
    Md5Hasher md5;
    FileHashResult result = FileHashResult::IOError;
    const std::size_t blockSize = Md5BlockSize(BlockSizeSetting(context));
    HashedFile file;
    if (blockSize != 0 && file.Open(folder, fileName, context.Checksums, context.NameSeenRegular)) {
        const auto buffer = std::make_unique_for_overwrite<std::uint8_t[]>(blockSize);
        context.Flags.CheckingInProgress = true;
        while (true) {
            context.Host.ProcessEvents();
            ShowProgress(context, file.Percent(), true);
            const long long got = file.Read(buffer.get(), blockSize, context.Checksums);
            if (got < 0) break;
            if (context.Flags.CancelRequested) {
                result = FileHashResult::Cancelled;
                break;
            }
            if (context.Flags.SkipRequested) {
                result = FileHashResult::Skipped;
                break;
            }
            md5.Update(buffer.get(), static_cast<std::size_t>(got));
            if (static_cast<std::size_t>(got) < blockSize) {
                result = FileHashResult::Computed;
                PauseAfterComputedFile(context);
                break;
            }
        }
    }
    context.Flags.CheckingInProgress = false;
    digestText = md5.DigestText();
    return result;
}
