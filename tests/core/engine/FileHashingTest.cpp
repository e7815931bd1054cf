/*
 * Tests GetFileCRC32 and GetFileMD5 through an EngineContext wired to test doubles. Config text
 * chooses the read block size, the pause fix and the progress bar. A recording bar collects
 * positions, and EventHost counts event-loop turns and can set a cancel or skip flag on a chosen
 * turn. Log events and pauses are captured in vectors. The tests cover known values at each block
 * size, block-edge lengths, the exact reads, growing files, cancel and skip, error fields,
 * folder-relative names, the pause rule and an invalid block size.
 */
#include "engine/FileHashing.h"
#include "engine/Crc32.h"
#include "engine/Md5.h"
#include "host/FileProgress.h"
#include "platform/LongPath.h"
#include "records/RunRecords.h"
#include "settings/ConfigStore.h"
#include "support/ConfigEnvironment.h"
#include "support/TestHost.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <random>
#include <sys/stat.h>

namespace {

class RecordingProgress : public FileProgress {
public:
    // Setting Normal to false makes the bar report that it shows no position, which the marquee
    // test relies on.
    bool ShowsPosition() const override { return Normal; }
    void SetPosition(int percent) override { Positions.push_back(percent); }
    bool Normal = true;
    std::vector<int> Positions;
};

// Counts the turns the user interface gets and can press Cancel or Skip at a given turn.
class EventHost : public TestHost {
public:
    void ProcessEvents() override
    {
        // Every call counts a turn; the flag behind Press is set only on the turn equal to
        // PressAtTurn, and -1 never matches because counting starts at 1.
        if (++Turns == PressAtTurn && Press) *Press = true;
    }
    int Turns = 0;
    int PressAtTurn = -1;
    bool* Press = nullptr;
};

class FileHashingTest : public ::testing::Test {
protected:
    FileHashingTest()
    {
        // Block size setting 1 is the default for tests that do not choose one.
        SetSettings(1);
        // The callbacks point back into the fixture, so log events, pauses and progress land in
        // its members.
        context.WriteLog = [this](LogEvent event) { logged.push_back(event); };
        context.Progress = &progress;
        context.Pause = [this](std::uint32_t ms) { pauses.push_back(ms); };
    }

    void SetSettings(int blockSize, bool pauseFix = false, bool barOff = false)
    {
        // The block size goes in as ItemIndex under rgBuffers; the two options are check boxes
        // stored as 1 or 0.
        env.WriteConfig("[rgBuffers]\nItemIndex=" + std::to_string(blockSize) +
                        "\n[CheckBoxVistaWin7Fix]\nchecked=" + (pauseFix ? "1" : "0") +
                        "\n[CheckBoxDisableProgressBar]\nchecked=" + (barOff ? "1" : "0") + "\n");
    }

    std::string Crc(const std::string& path)
    {
        // Starting from "unset" makes a call that leaves the text alone show up as a mismatch, not
        // as an empty string.
        std::string text = "unset";
        // With AT_FDCWD a relative path is looked up from the current folder.
        EXPECT_EQ(GetFileCRC32(context, AT_FDCWD, path, text), FileHashResult::Computed);
        return text;
    }
    std::string Md5(const std::string& path)
    {
        std::string text;
        EXPECT_EQ(GetFileMD5(context, AT_FDCWD, path, text), FileHashResult::Computed);
        return text;
    }

    ConfigEnvironment env;
    EventHost host;
    // config takes host, and context takes config, host, flags and checksum, so these members must
    // stay declared before their users; members are built in declaration order.
    ConfigStore config{host};
    JobFlags flags;
    ChecksumList checksum;
    RecordingProgress progress;
    std::vector<LogEvent> logged;
    std::vector<std::uint32_t> pauses;
    EngineContext context{config, host, flags, checksum, {}, nullptr, {}};
};

// Returns a string because the bytes go into files through Write; the same size and seed always
// give the same content.
std::string RandomBytes(std::size_t size, unsigned seed)
{
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    return bytes;
}

} // namespace

TEST_F(FileHashingTest, KnownValuesAtEveryBlockSize)
{
    const std::string check = env.Dir().Write("check", "123456789");
    const std::string abc = env.Dir().Write("abc", "abc");
    const std::string empty = env.Dir().Write("empty", "");
    // Settings 0 to 3 are the block sizes tried; the empty file must give 00000000 and the MD5 of
    // no data at each size.
    for (int setting = 0; setting <= 3; ++setting) {
        SetSettings(setting);
        EXPECT_EQ(Crc(check), "CBF43926") << setting;
        EXPECT_EQ(Crc(empty), "00000000");
        EXPECT_EQ(Md5(abc), "900150983CD24FB0D6963F7D28E17F72");
        EXPECT_EQ(Md5(empty), "D41D8CD98F00B204E9800998ECF8427E");
    }
    // After every call the in-progress flag is cleared again.
    EXPECT_FALSE(flags.CheckingInProgress);
}

TEST_F(FileHashingTest, MillionTimesA)
{
    // The long known-answer vectors, read from a file at every block size.
    const std::string path = env.Dir().Write("a", std::string(1'000'000, 'a'));
    for (int setting = 0; setting <= 3; ++setting) {
        SetSettings(setting);
        EXPECT_EQ(Md5(path), "7707D6AE4E027C70EEA2A935C2296F21") << setting;
        EXPECT_EQ(Crc(path), "DC25BFBC") << setting;
    }
}

TEST_F(FileHashingTest, LengthsAroundBlockBoundariesMatchTheOneShotResult)
{
    for (int setting = 0; setting <= 3; ++setting) {
        SetSettings(setting);
        // These map a setting to bytes per read; the sizes below make the last read full, partial
        // or empty, and 3 * md5Block + 63 leaves a tail shorter than one 64-byte MD5 block.
        const std::size_t crcBlock = Crc32BlockSize(static_cast<ReadBufferSize>(setting));
        const std::size_t md5Block = Md5BlockSize(static_cast<ReadBufferSize>(setting));
        for (std::size_t size :
             {crcBlock - 1, crcBlock, crcBlock + 1, 2 * crcBlock, md5Block, 3 * md5Block, 3 * md5Block + 63}) {
            const std::string data = RandomBytes(size, static_cast<unsigned>(size));
            const std::string path = env.Dir().Write("data", data);
            EXPECT_EQ(Crc(path), CRC32ToHex(Crc32Update(0, data.data(), data.size()))) << size;
            Md5Hasher oneShot;
            oneShot.Update(data.data(), data.size());
            EXPECT_EQ(Md5(path), oneShot.DigestText()) << size;
        }
    }
}

TEST_F(FileHashingTest, ReadsTheExactRequestSizes)
{
    // A file of exactly two CRC blocks takes three reads, the last one of zero bytes: the
    // progress bar is set before each read and once more at the end.
    SetSettings(0);
    const std::string path = env.Dir().Write("two", std::string(2 * 1025, 'x'));
    Crc(path);
    EXPECT_EQ(progress.Positions, (std::vector<int>{0, 50, 100, 100}));
    // One event-loop turn per read, three in all.
    EXPECT_EQ(host.Turns, 3);
    // CRC hashing logs FullModeReading once per file.
    EXPECT_EQ(logged, std::vector<LogEvent>{LogEvent::FullModeReading});

    // MD5 with 1024-byte reads: two full reads, then a short one ends the file.
    progress.Positions.clear();
    const std::string md5Path = env.Dir().Write("md5", std::string(2 * 1024, 'x'));
    Md5(md5Path);
    // Three positions and no extra final 100, unlike the CRC run above.
    EXPECT_EQ(progress.Positions, (std::vector<int>{0, 50, 100}));
    // The one entry is still the one left by the CRC call.
    EXPECT_EQ(logged.size(), 1u); // MD5 writes no log line
}

TEST_F(FileHashingTest, AFileThatGrowsWhileItIsReadIsJudgedAsItWasOpened)
{
    // Appends to the file when the first block is about to be read.
    class GrowingFile : public FileProgress {
    public:
        explicit GrowingFile(std::string path) : m_path(std::move(path)) {}
        bool ShowsPosition() const override { return true; }
        void SetPosition(int) override
        {
            // The guard makes the file grow only once, on the first position set, which comes
            // before the first block is read.
            if (m_grown) return;
            m_grown = true;
            // Appends 5000 bytes, while the expected digests cover only the original 3000, so
            // hashing must stop at the size seen when the file was opened.
            std::ofstream(m_path, std::ios::binary | std::ios::app) << std::string(5000, 'z');
        }

    private:
        std::string m_path;
        bool m_grown = false;
    };
    SetSettings(0);
    const std::string data = RandomBytes(3000, 5);
    Md5Hasher md5;
    md5.Update(data.data(), data.size());
    const std::string path = env.Dir() / "growing";
    for (const bool crc : {true, false}) {
        // Rewriting at the start of each round drops the bytes appended in the previous one.
        env.Dir().Write("growing", data);
        GrowingFile growing(path);
        context.Progress = &growing;
        if (crc)
            EXPECT_EQ(Crc(path),
                      CRC32ToHex(Crc32Update(0, reinterpret_cast<const std::uint8_t*>(data.data()), data.size())));
        else EXPECT_EQ(Md5(path), md5.DigestText());
    }
}

TEST_F(FileHashingTest, MarqueeBarGetsOnlyTheFinalHundredFromCrc)
{
    progress.Normal = false;
    Crc(env.Dir().Write("f", std::string(5000, 'y')));
    // On a bar without positions CRC sets only the final 100.
    EXPECT_EQ(progress.Positions, std::vector<int>{100});
    progress.Positions.clear();
    Md5(env.Dir().Write("f", std::string(5000, 'y')));
    EXPECT_FALSE(progress.Positions.empty()); // MD5 moves it whatever the style
}

TEST_F(FileHashingTest, CancelAndSkipStopTheFile)
{
    SetSettings(0);
    const std::string data = RandomBytes(10 * 1024, 3);
    const std::string path = env.Dir().Write("big", data);
    struct Case {
        // A pointer to member lets one loop drive either the cancel flag or the skip flag.
        bool JobFlags::*flag;
        FileHashResult expected;
    } const cases[] = {{&JobFlags::CancelRequested, FileHashResult::Cancelled},
                       {&JobFlags::SkipRequested, FileHashResult::Skipped}};
    for (const Case& c : cases) {
        flags = {};
        host.Turns = 0;
        host.Press = &(flags.*c.flag);
        // With 1025-byte reads over 10240 bytes, turn 2 falls at the second block, so the flag is
        // set partway through the file.
        host.PressAtTurn = 2; // during the second block
        std::string text = "unchanged";
        EXPECT_EQ(GetFileCRC32(context, AT_FDCWD, path, text), c.expected);
        // A cancelled or skipped CRC leaves the text untouched.
        EXPECT_EQ(text, "unchanged");
        EXPECT_EQ(host.Turns, 2); // no further block was read

        flags = {};
        host.Turns = 0;
        host.Press = &(flags.*c.flag);
        // PressAtTurn is still 2, so the MD5 run is stopped at the same point.
        EXPECT_EQ(GetFileMD5(context, AT_FDCWD, path, text), c.expected);
        EXPECT_FALSE(flags.CheckingInProgress);
        // The block read during the request is not hashed: only the first 1024 bytes are.
        Md5Hasher first;
        first.Update(data.data(), 1024);
        // MD5 still writes a digest, that of the first 1024-byte read only, when it is stopped.
        EXPECT_EQ(text, first.DigestText());
    }
    // Setting 0 leaves the pause fix off, so no pause is requested.
    EXPECT_TRUE(pauses.empty());
}

TEST_F(FileHashingTest, FailuresFillTheErrorFields)
{
    std::string text = "unchanged";
    // A missing file fills LastError with the system error and its message, and nothing is logged.
    EXPECT_EQ(GetFileCRC32(context, AT_FDCWD, env.Dir() / "missing", text), FileHashResult::IOError);
    EXPECT_EQ(checksum.LastError,
              (FileError{.Kind = FileErrorKind::System, .Errno = ENOENT, .Message = "No such file or directory"}));
    EXPECT_TRUE(logged.empty());
    // A folder given as the file fails with EISDIR.
    EXPECT_EQ(GetFileMD5(context, AT_FDCWD, env.Dir().Path(), text), FileHashResult::IOError);
    EXPECT_EQ(checksum.LastError,
              (FileError{.Kind = FileErrorKind::System, .Errno = EISDIR, .Message = "Is a directory"}));

    // A FIFO is refused at once instead of waiting for a writer.
    const std::string fifo = env.Dir() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    text = "unchanged";
    // The FIFO fails with ENODEV and the text stays as it was.
    EXPECT_EQ(GetFileCRC32(context, AT_FDCWD, fifo, text), FileHashResult::IOError);
    ASSERT_TRUE(checksum.LastError);
    EXPECT_EQ(checksum.LastError->Kind, FileErrorKind::System);
    EXPECT_EQ(checksum.LastError->Errno, ENODEV);
    EXPECT_EQ(text, "unchanged");
    // A device is refused without being opened.
    checksum.LastError.reset();
    // The character device /dev/null is also refused with ENODEV.
    EXPECT_EQ(GetFileMD5(context, AT_FDCWD, "/dev/null", text), FileHashResult::IOError);
    ASSERT_TRUE(checksum.LastError);
    EXPECT_EQ(checksum.LastError->Kind, FileErrorKind::System);
    EXPECT_EQ(checksum.LastError->Errno, ENODEV);
    EXPECT_FALSE(flags.CheckingInProgress);
}

TEST_F(FileHashingTest, RelativeNamesAreReadInTheFolderGiven)
{
    env.Dir().Write("held/sub/f", "hello\n");
    env.Dir().Write("sub/f", "world\n");
    // held keeps the folder descriptor open while names are resolved against it.
    const FileDescriptor held = OpenFolder(env.Dir() / "held");
    ASSERT_TRUE(held.Valid());
    std::string text;
    // The relative name resolves inside held, so the file read is held/sub/f with "hello\n".
    EXPECT_EQ(GetFileCRC32(context, held.Get(), "sub/f", text), FileHashResult::Computed);
    EXPECT_EQ(text, "363A3020");
    // An absolute name ignores the folder descriptor and reads sub/f with "world\n".
    EXPECT_EQ(GetFileCRC32(context, held.Get(), env.Dir() / "sub/f", text), FileHashResult::Computed);
    EXPECT_EQ(text, "DD3861A8");
    // Without a folder a relative name reaches nothing, not the process's current folder.
    EXPECT_EQ(GetFileMD5(context, -1, "sub/f", text), FileHashResult::IOError);
    EXPECT_EQ(checksum.LastError,
              (FileError{.Kind = FileErrorKind::System, .Errno = EBADF, .Message = "Bad file descriptor"}));
}

TEST_F(FileHashingTest, PauseOnlyAfterAComputedFileWithTheFixOnAndTheBarOn)
{
    const std::string path = env.Dir().Write("f", "data");
    // With the fix on and the bar on, each computed file adds a 500 ms pause: one for CRC and one
    // for MD5.
    SetSettings(1, true, false);
    Crc(path);
    Md5(path);
    EXPECT_EQ(pauses, (std::vector<std::uint32_t>{500, 500}));
    // The bar off, the fix off and a failed file each add no pause, so the count stays at 2.
    SetSettings(1, true, true);
    Crc(path);
    SetSettings(1, false, false);
    Md5(path);
    std::string text;
    SetSettings(1, true, false);
    GetFileCRC32(context, AT_FDCWD, env.Dir() / "missing", text);
    EXPECT_EQ(pauses.size(), 2u);
}

TEST_F(FileHashingTest, BadBlockSizeRaisesNoticeNineteen)
{
    // 7 is outside the block size settings 0 to 3.
    SetSettings(7);
    const std::string path = env.Dir().Write("f", "data");
    std::string text;
    // The bug notice is raised and ProgramEnded is thrown; its first line carries error number 19
    // and its last line the bad value.
    EXPECT_THROW(GetFileCRC32(context, AT_FDCWD, path, text), ProgramEnded);
    ASSERT_EQ(host.BugNotices.size(), 1u);
    EXPECT_EQ(host.BugNotices[0].front(), "Fehlernummer : 19");
    EXPECT_EQ(host.BugNotices[0].back(), "ItemIndex Wert von \"Buffersize\" : 7");

    // Closed through the window frame, the file counts as unreadable.
    host.BugNoticeAnswerToGive = BugNoticeAnswer::Closed;
    EXPECT_EQ(GetFileMD5(context, AT_FDCWD, path, text), FileHashResult::IOError);
    EXPECT_EQ(GetFileCRC32(context, AT_FDCWD, path, text), FileHashResult::IOError);
    EXPECT_EQ(checksum.LastError,
              (FileError{.Kind = FileErrorKind::Detected, .Message = "Invalid block size setting"}));
}
