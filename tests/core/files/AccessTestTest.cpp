/*
 * Tests AccessTest, which answers read, write and change-into checks for a path, and
 * AccessTestReadWrite. Cases include folders, files, missing paths, a FIFO and a read-only bind
 * mount. Permission cases run in a child as user nobody through RunInChild, which packs the
 * answers into the exit code. The other cases check that no probe file is left, that an existing
 * writetest entry stays byte for byte, and that modification times and file contents are not
 * changed. They also check that the process's current folder does not move.
 */
#include "files/AccessTest.h"
#include "platform/FileAttributes.h"
#include "support/ChildProcess.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::vector<std::string> Entries(const std::string& folder)
{
    std::vector<std::string> names;
    // filename() is converted to a plain name string for comparison.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    return names;
}

std::string CurrentFolder()
{
    return std::filesystem::current_path().string();
}

// Runs the three tests on `path` as user nobody. Bit 0: nobody reaches the test folder at all;
// bits 1 to 3: read, write and change-into answered true; 254 when the read and write tests
// taken together answer otherwise than one by one.
int AccessBitsAsNobody(const std::string& reachable, const std::string& path)
{
    const ChildResult result = RunInChild(
        [&] {
            // A 0 result means nobody cannot even enter the folder above, which the caller treats
            // as a reason to skip.
            if (!AccessTest(reachable, kAccessChangeInto)) return 0;
            int bits = 1;
            if (AccessTest(path, kAccessRead)) bits |= 2;
            if (AccessTest(path, kAccessWrite)) bits |= 4;
            // The combined answer, from the looked-up entry, must match the two single tests; any
            // difference returns 254.
            const ReadWriteAccess both = AccessTestReadWrite(path, LookUpFileEntry(path));
            if (both.Readable != ((bits & 2) != 0) || both.Writable != ((bits & 4) != 0)) return 254;
            if (AccessTest(path, kAccessChangeInto)) bits |= 8;
            return bits;
        },
        true);
    // Exited false means the child died by a signal; an exit code of 255 means it could not switch
    // to nobody.
    EXPECT_TRUE(result.Exited) << "signal " << result.Signal;
    return result.ExitCode;
}

using AccessTestCases = ::testing::Test;

TEST_F(AccessTestCases, FolderWithoutWritePermissionForAnUnprivilegedUser)
{
    TempDir dir;
    ::chmod(dir.Path().c_str(), 0755);
    const std::string locked = dir / "locked";
    // mkdir's mode is masked by the umask, so chmod sets the bits exactly afterwards.
    ASSERT_EQ(::mkdir(locked.c_str(), 0555), 0);
    ::chmod(locked.c_str(), 0555);
    const int bits = AccessBitsAsNobody(dir.Path(), locked);
    // Bits 0 means the folder is out of nobody's reach, so the case is skipped, not failed.
    if (bits == 0) GTEST_SKIP() << "the temporary folder is out of reach of user nobody";
    ASSERT_NE(bits, 255) << "could not become user nobody";
    // 1 | 2 | 8 is 11: reached, readable, enterable, not writable.
    EXPECT_EQ(bits, 1 | 2 | 8) << "readable and enterable, not writable";
    EXPECT_TRUE(Entries(locked).empty()) << "no probe file left behind";

    const std::string closed = dir / "closed";
    // With mode 0 only bit 0 remains: the parent is reached, nothing inside is allowed.
    ASSERT_EQ(::mkdir(closed.c_str(), 0), 0);
    ::chmod(closed.c_str(), 0);
    EXPECT_EQ(AccessBitsAsNobody(dir.Path(), closed), 1) << "nothing allowed";

    const std::string file = dir.Write("read-only.txt", "content");
    ::chmod(file.c_str(), 0444);
    // 0444 gives 1 | 2, which is 3, and the content is unchanged afterwards.
    EXPECT_EQ(AccessBitsAsNobody(dir.Path(), file), 1 | 2) << "readable only";
    EXPECT_EQ(ReadFileText(file), "content");

    const std::string drop = dir.Write("write-only.txt", "content");
    ::chmod(drop.c_str(), 0222);
    // 0222 gives 1 | 4, which is 5; the unchanged content shows that the write test left the file
    // as it was.
    EXPECT_EQ(AccessBitsAsNobody(dir.Path(), drop), 1 | 4) << "writable only";
    EXPECT_EQ(ReadFileText(drop), "content");
}

TEST_F(AccessTestCases, WritableFolderLeavesNoProbe)
{
    TempDir dir;
    // A trailing slash on the folder gives the same answer.
    EXPECT_TRUE(AccessTest(dir.Path(), kAccessWrite));
    EXPECT_TRUE(AccessTest(dir.Path() + "/", kAccessWrite));
    EXPECT_TRUE(Entries(dir.Path()).empty());
    EXPECT_TRUE(AccessTest(dir.Path(), kAccessRead)) << "an empty, readable folder";
}

// The write test asks the system instead of making a file: a kill at any moment leaves
// nothing in the folder, and its modification time shows that no entry came and went.
TEST_F(AccessTestCases, TheWriteTestOfAFolderMakesNoEntry)
{
    TempDir dir;
    // A fixed past time as both access and modification time; any entry made and removed in the
    // folder would move the modification time.
    const timespec y2000[2] = {{946684800, 0}, {946684800, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, dir.Path().c_str(), y2000, 0), 0);
    EXPECT_TRUE(AccessTest(dir.Path(), kAccessWrite));
    EXPECT_TRUE(AccessTestReadWrite(dir.Path(), LookUpFileEntry(dir.Path())).Writable);
    struct stat after {};
    ASSERT_EQ(::stat(dir.Path().c_str(), &after), 0);
    // An unchanged modification time shows that no entry came and went.
    EXPECT_EQ(after.st_mtim.tv_sec, y2000[1].tv_sec);
    EXPECT_TRUE(Entries(dir.Path()).empty());
}

TEST_F(AccessTestCases, ExistingWritetestFileSurvivesByteForByte)
{
    TempDir dir;
    // The explicit length keeps the embedded NUL, so all 14 bytes are compared.
    const std::string content("user data\0\xff\r\n", 14);
    const std::string own = dir.Write("writetest", content);
    ::chmod(own.c_str(), 0640);
    struct stat before {};
    ASSERT_EQ(::stat(own.c_str(), &before), 0);

    EXPECT_TRUE(AccessTest(dir.Path(), kAccessWrite));

    struct stat after {};
    ASSERT_EQ(::stat(own.c_str(), &after), 0);
    EXPECT_EQ(ReadFileText(own), content);
    // The same inode and mode show that the file was neither replaced nor changed.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(Entries(dir.Path()), std::vector<std::string>{"writetest"});

    // The same when the name is taken by a folder.
    TempDir other;
    // A folder under that name must also be left in place.
    ASSERT_EQ(::mkdir((other / "writetest").c_str(), 0755), 0);
    EXPECT_TRUE(AccessTest(other.Path(), kAccessWrite));
    EXPECT_EQ(Entries(other.Path()), std::vector<std::string>{"writetest"});
}

TEST_F(AccessTestCases, FilesAreOpenedWithoutChange)
{
    TempDir dir;
    const std::string file = dir.Write("data.bin", "12345");
    // Linux has no mandatory locks: a file held open elsewhere passes.
    const int held = ::open(file.c_str(), O_RDWR);
    ASSERT_GE(held, 0);
    EXPECT_TRUE(AccessTest(file, kAccessWrite));
    EXPECT_TRUE(AccessTest(file, kAccessRead));
    ::close(held);
    EXPECT_EQ(ReadFileText(file), "12345") << "not truncated";
    // A trailing slash after a file name fails the read test.
    EXPECT_FALSE(AccessTest(file + "/", kAccessRead));

    const std::string start = CurrentFolder();
    // Change-into on a file fails, and the current folder stays where it was.
    EXPECT_FALSE(AccessTest(file, kAccessChangeInto));
    EXPECT_EQ(CurrentFolder(), start);
}

TEST_F(AccessTestCases, MissingPathFailsEveryTest)
{
    TempDir dir;
    // The cases are a missing name, the same with a trailing slash, and an empty string.
    for (const std::string& path : {dir / "missing", dir / "missing/", std::string()}) {
        for (int mode : {kAccessChangeInto, kAccessWrite, kAccessRead})
            EXPECT_FALSE(AccessTest(path, mode)) << path << " " << mode;
    }
    // No failed test creates anything in the folder.
    EXPECT_TRUE(Entries(dir.Path()).empty());
}

TEST_F(AccessTestCases, ChangeIntoLeavesTheProcessWhereItWas)
{
    TempDir dir;
    const std::string start = CurrentFolder();
    EXPECT_TRUE(AccessTest(dir.Path(), kAccessChangeInto));
    EXPECT_EQ(CurrentFolder(), start);
}

TEST_F(AccessTestCases, SpecialFilesAreNeverOpened)
{
    TempDir dir;
    const std::string fifo = dir / "pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    // Opening a FIFO without a partner would wait forever (or fail for writing).
    const ChildResult result = RunInChild(
        [&] { return (AccessTest(fifo, kAccessRead) ? 1 : 0) | (AccessTest(fifo, kAccessWrite) ? 2 : 0); }, false, 30);
    ASSERT_TRUE(result.Exited) << "blocked or crashed, signal " << result.Signal;
    // 3 means both the read and the write test answered true for the FIFO.
    EXPECT_EQ(result.ExitCode, 3);
}

// A read-only mount takes no writes, whatever the permission bits say; reading stays allowed.
TEST_F(AccessTestCases, AReadOnlyMountTakesNoWrites)
{
    TempDir dir;
    const std::string file = dir.Write("data.bin", "12345");
    // 100 lies above the largest possible sum of result bits, 31, so it cannot be mistaken for a
    // result.
    constexpr int kNoMount = 100;
    const ChildResult result = RunInChild(
        [&] {
            // A mount of the child's own: nothing outside it sees the folder read-only.
            if (::geteuid() != 0 && ::unshare(CLONE_NEWUSER) != 0) return kNoMount;
            // In a new mount namespace, / is made private recursively so the mounts do not spread
            // outward; the folder is bind-mounted onto itself and then remounted read-only.
            if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                ::mount(dir.Path().c_str(), dir.Path().c_str(), nullptr, MS_BIND, nullptr) != 0 ||
                ::mount(nullptr, dir.Path().c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0)
                return kNoMount;
            const ReadWriteAccess both = AccessTestReadWrite(file, LookUpFileEntry(file));
            // Bits 1 and 2 are the single read and write tests on the file, 4 the write test on
            // the folder, and 8 and 16 the combined answers.
            return (AccessTest(file, kAccessRead) ? 1 : 0) | (AccessTest(file, kAccessWrite) ? 2 : 0) |
                   (AccessTest(dir.Path(), kAccessWrite) ? 4 : 0) | (both.Readable ? 8 : 0) | (both.Writable ? 16 : 0);
        },
        false);
    ASSERT_TRUE(result.Exited) << "signal " << result.Signal;
    if (result.ExitCode == kNoMount) GTEST_SKIP() << "no mount of its own for the test";
    // 1 | 8 is 9: both read answers true, every write answer false, the folder included.
    EXPECT_EQ(result.ExitCode, 1 | 8) << "readable, not writable, no new file in the folder";
}

} // namespace
