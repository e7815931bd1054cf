#include "engine/FileHashing.h"

#include "engine/Crc32.h"
#include "engine/DigestHasher.h"
#include "engine/HashedFile.h"
#include "engine/ReadAhead.h"
#include "files/Percent.h"
#include "host/BugNotice.h"
#include "host/FileProgress.h"
#include "host/UiHost.h"
#include "records/RunRecords.h"
#include "settings/ConfigStore.h"

#include <chrono>
#include <memory>

namespace {

constexpr std::size_t kLargestBlock = 65537;
constexpr std::uint8_t kBadBlockSizeNotice = 19;
// How long the job's thread waits for a worker between turns of the user interface.
constexpr std::chrono::milliseconds kTurn{10};

// The engines' error, from what went wrong with the file.
void FailWith(const HashedFile& file, ChecksumList& rec)
{
    rec.LastError = FileError{.Kind = FileErrorKind::System, .Errno = file.ErrorCode(), .Message = file.ErrorText()};
}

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
        context.Checksums.LastError =
            FileError{.Kind = FileErrorKind::Detected, .Message = "Invalid block size setting"};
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
    if (!file.Open(folder, fileName, context.NameSeenRegular)) {
        FailWith(file, context.Checksums);
        return FileHashResult::IOError;
    }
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
        const long long got = file.Read(buffer.get(), blockSize);
        if (got < 0) {
            FailWith(file, context.Checksums);
            return FileHashResult::IOError;
        }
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
    return GetFileDigest(context, HashKind::Md5, folder, fileName, digestText);
}

FileHashResult GetFileDigest(EngineContext& context, HashKind kind, int folder, const std::string& fileName,
                             std::string& digestText)
{
    DigestHasher digest(kind);
    FileHashResult result = FileHashResult::IOError;
    const std::size_t blockSize = Md5BlockSize(BlockSizeSetting(context));
    HashedFile file;
    if (blockSize != 0 && !file.Open(folder, fileName, context.NameSeenRegular)) FailWith(file, context.Checksums);
    else if (blockSize != 0) {
        const auto buffer = std::make_unique_for_overwrite<std::uint8_t[]>(blockSize);
        context.Flags.CheckingInProgress = true;
        while (true) {
            context.Host.ProcessEvents();
            ShowProgress(context, file.Percent(), true);
            const long long got = file.Read(buffer.get(), blockSize);
            if (got < 0) {
                FailWith(file, context.Checksums);
                break;
            }
            if (context.Flags.CancelRequested) {
                result = FileHashResult::Cancelled;
                break;
            }
            if (context.Flags.SkipRequested) {
                result = FileHashResult::Skipped;
                break;
            }
            digest.Update(buffer.get(), static_cast<std::size_t>(got));
            if (static_cast<std::size_t>(got) < blockSize) {
                result = FileHashResult::Computed;
                PauseAfterComputedFile(context);
                break;
            }
        }
    }
    context.Flags.CheckingInProgress = false;
    digestText = digest.DigestText();
    return result;
}

std::optional<FileHashResult> TakeHashedAhead(EngineContext& context, ReadAhead& ahead, std::size_t index,
                                              HashKind kind, const FileState& look, std::string& checksumText)
{
    // An impossible block-size setting is the engines' to report.
    if (!IsReadBufferSize(context.Config.Get<ReadBufferSize>(Setting::ReadBufferSize))) {
        ahead.Drop(index);
        return std::nullopt;
    }
    const bool md5 = kind != HashKind::Crc32; // the digests all behave as the MD5 engine
    // The CRC engine's log line once the file is open, written when the worker's result is
    // taken: should the file have to be read again, the engine writes it itself.
    const auto opened = [&] {
        if (!md5 && context.WriteLog) context.WriteLog(LogEvent::FullModeReading);
    };
    std::int64_t size = 0;
    while (true) {
        const ReadAhead::Sighting seen = ahead.Watch(index, kTurn);
        size = seen.Size;
        if (seen.Reached == ReadAhead::Stage::ReadItYourself) return std::nullopt;
        // A failure is read again by the engine, which tells why; a file that is no longer the
        // one read is read afresh.
        if (seen.Reached == ReadAhead::Stage::Failed || seen.Kind != kind ||
            (seen.Reached != ReadAhead::Stage::Opening && !SameFileState(seen.State, look))) {
            ahead.Drop(index);
            return std::nullopt;
        }
        context.Host.ProcessEvents();
        if (seen.Reached == ReadAhead::Stage::Opening) continue;
        context.Flags.CheckingInProgress = true;
        if (context.Flags.CancelRequested || context.Flags.SkipRequested) {
            ahead.Drop(index);
            opened();
            if (md5) context.Flags.CheckingInProgress = false;
            return context.Flags.CancelRequested ? FileHashResult::Cancelled : FileHashResult::Skipped;
        }
        if (seen.Reached == ReadAhead::Stage::Read) break;
        ShowProgress(context, static_cast<int>(Percent(seen.Position, seen.Size)), md5);
    }
    opened();
    checksumText = ahead.Take(index);
    // The bar ends where the engine leaves it: CRC-32 at 100, MD5 where its last read began.
    if (md5) {
        const auto block =
            static_cast<std::int64_t>(Md5BlockSize(context.Config.Get<ReadBufferSize>(Setting::ReadBufferSize)));
        ShowProgress(context, static_cast<int>(Percent(size / block * block, size)), true);
    } else {
        ShowProgress(context, 100, true);
    }
    context.Flags.CheckingInProgress = false;
    PauseAfterComputedFile(context);
    return FileHashResult::Computed;
}
