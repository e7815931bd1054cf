#include "files/FileInfo.h"
#include "settings/ConfigStore.h"
#include "support/ChildProcess.h"
#include "support/ConfigEnvironment.h"
#include "support/TempDir.h"
#include "support/TestHost.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Sets the file's modification time to a local calendar moment.
void SetLocalModificationTime(const std::string& path, int year, int month, int day, int hour, int minute, int second)
{
    std::tm parts{};
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    parts.tm_sec = second;
    // -1 lets mktime work out daylight saving, so the local wall-clock time comes out as given.
    parts.tm_isdst = -1;
    // Access and modification time get the same moment.
    const timespec times[2] = {{std::mktime(&parts), 0}, {std::mktime(&parts), 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

std::string SparseFile(const TempDir& dir, const std::string& name, off_t size)
{
    const std::string path = dir / name;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    EXPECT_GE(fd, 0);
    // ftruncate sets the size without writing data, so multi-gigabyte files cost no disk space.
    EXPECT_EQ(::ftruncate(fd, size), 0);
    ::close(fd);
    return path;
}

TEST(GetFileInfo, MissingPathKeepsThePlaceholders)
{
    TempDir dir;
    const std::string missing = dir / "nothing.sfv";
    const FileFacts info = GetFileInfo("file://" + missing, FileFactsSettings{});
    EXPECT_FALSE(info.Exists);
    EXPECT_FALSE(info.IsDirectory);
    EXPECT_EQ(info.SizeText, "0");
    EXPECT_EQ(info.Size, 0);
    EXPECT_EQ(info.DateText, "??.??.??");
    EXPECT_EQ(info.TimeText, "00:00:00");
    EXPECT_EQ(info.FullName, missing);
    EXPECT_FALSE(info.IsSfv);
}

TEST(GetFileInfo, FolderHasNoTimeStamp)
{
    TempDir dir;
    ASSERT_EQ(::mkdir((dir / ".hidden").c_str(), 0755), 0);
    for (const std::string& folder : {dir.Path(), dir.Path() + "/", dir / ".hidden"}) {
        const FileFacts info = GetFileInfo(folder, FileFactsSettings{});
        EXPECT_TRUE(info.Exists) << folder;
        EXPECT_TRUE(info.IsDirectory) << folder;
        EXPECT_EQ(info.DateText, "??.??.??") << folder;
        EXPECT_EQ(info.TimeText, "00:00:00") << folder;
        // A trailing slash stays in FullName.
        EXPECT_EQ(info.FullName, folder);
        EXPECT_EQ(info.Size, 0);
    }
}

TEST(GetFileInfo, DateAndTimeFollowTheSettingWithEvenSeconds)
{
    TempDir dir;
    const std::string file = dir.Write("a.SFV", "x");
    SetLocalModificationTime(file, 2012, 3, 5, 9, 5, 3);
    const struct {
        DateFormat Format;
        const char* Date;
    } layouts[] = {{DateFormat::DayMonthYear, "05.03.2012"},
                   {DateFormat::MonthDayYear, "03/05/2012"},
                   {DateFormat::YearMonthDay, "2012-03-05"},
                   {static_cast<DateFormat>(7), "??.??.??"}};
    for (const auto& layout : layouts) {
        FileFactsSettings settings;
        settings.DateLayout = layout.Format;
        const FileFacts info = GetFileInfo(file, settings);
        EXPECT_EQ(info.DateText, layout.Date);
        // 09:05:03 appears as 09:05:02 because the seconds are rounded down to an even number. An
        // unknown layout drops only the date, not the time.
        EXPECT_EQ(info.TimeText, "09:05:02");
        EXPECT_TRUE(info.IsSfv);
        EXPECT_EQ(info.FullName, file);
    }
}

TEST(GetFileInfo, FileBefore1980KeepsPlaceholdersButIsNamed)
{
    TempDir dir;
    const std::string file = dir.Write("old.sfv", "x");
    // Times before 1980 keep the placeholders, while existence and name are still filled.
    SetLocalModificationTime(file, 1979, 6, 1, 12, 0, 0);
    const FileFacts info = GetFileInfo(file, FileFactsSettings{});
    EXPECT_TRUE(info.Exists);
    EXPECT_EQ(info.DateText, "??.??.??");
    EXPECT_EQ(info.TimeText, "00:00:00");
    EXPECT_EQ(info.FullName, file);
    EXPECT_TRUE(info.IsSfv);
}

TEST(GetFileInfo, SizesBeyond4GiBStayWhole)
{
    ConfigEnvironment environment;
    // With item index 0 the size text is the plain byte count, with 1 it is the unit form, and
    // with 2 it is "0".
    environment.WriteConfig("[rgFileSize]\nItemIndex=0\n[DateFormat]\nItemindex=1\n");
    TestHost host;
    ConfigStore config(host);
    TempDir dir;
    const std::string big = SparseFile(dir, "big.iso", 5000000000);

    FileFacts info = GetFileInfo(config, big);
    EXPECT_EQ(info.SizeText, "5000000000");
    EXPECT_EQ(info.Size, 5000000000);
    EXPECT_FALSE(info.IsDirectory);

    environment.WriteConfig("[rgFileSize]\nItemIndex=1\n[DateFormat]\nItemindex=1\n");
    info = GetFileInfo(config, big);
    EXPECT_EQ(info.SizeText, "    4.7 GiB");

    environment.WriteConfig("[rgFileSize]\nItemIndex=2\n[DateFormat]\nItemindex=1\n");
    EXPECT_EQ(GetFileInfo(config, big).SizeText, "0");
    // None of these settings reports an error.
    EXPECT_TRUE(host.Errors.empty());
}

TEST(IsFileEmpty, OnlyWithoutBytes)
{
    TempDir dir;
    EXPECT_TRUE(IsFileEmpty(dir.Write("empty", "")));
    EXPECT_FALSE(IsFileEmpty(dir.Write("one", "1")));
    // A 4 GiB file is not empty, so the size is not cut to 32 bits.
    EXPECT_FALSE(IsFileEmpty(SparseFile(dir, "four-gib", off_t{1} << 32)));
    EXPECT_TRUE(IsFileEmpty(dir / "missing"));
    // A missing path and a folder both count as empty.
    EXPECT_TRUE(IsFileEmpty(dir.Path()));
}

TEST(GetFileInfo, FifoIsExaminedWithoutBlocking)
{
    TempDir dir;
    const std::string fifo = dir / "pipe.sfv";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    // No writer ever opens the FIFO: opening it for reading would wait forever.
    const ChildResult result = RunInChild(
        [&] {
            const FileFacts info = GetFileInfo(fifo, FileFactsSettings{});
            // Each check sets its own bit, so exit code 15 means all four held, and any other code
            // shows which failed.
            int bits = 0;
            if (info.Exists) bits |= 1;
            if (!info.IsDirectory) bits |= 2;
            // With default settings, the FIFO's zero size is given in the unit form.
            if (info.Size == 0 && info.SizeText == "    0.0 Byte") bits |= 4;
            if (IsFileEmpty(fifo)) bits |= 8;
            return bits;
        },
        false, 30);
    // An exit that did not happen means the child blocked or crashed.
    ASSERT_TRUE(result.Exited) << "blocked or crashed, signal " << result.Signal;
    EXPECT_EQ(result.ExitCode, 15);
}

} // namespace
