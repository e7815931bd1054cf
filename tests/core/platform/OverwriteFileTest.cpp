#include "platform/OverwriteFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

ino_t InodeOf(const std::string& path)
{
    struct stat facts {};
    return ::lstat(path.c_str(), &facts) == 0 ? facts.st_ino : 0;
}

} // namespace

// The text lands in the file that is there, whatever its length was; a missing file is made.
TEST(OverwriteFile, WritesIntoTheFileWhereItLies)
{
    for (const char* before : {"", "old content, longer than the new one\n", "old\n"}) {
        SCOPED_TRACE(before);
        TempDir dir;
        const std::string path = dir / "record";
        const bool existed = *before != '\0';
        if (existed) dir.Write("record", before);
        const ino_t inode = InodeOf(path);
        ASSERT_EQ(OverwriteFile(path, "new text\n", 0640), 0);
        EXPECT_EQ(ReadFileText(path), "new text\n");
        if (existed) {
            EXPECT_EQ(InodeOf(path), inode);
        }
    }
}

// A link, a second name of another file and a folder are refused and left as they were.
TEST(OverwriteFile, LeavesLinksSharedFilesAndFoldersAlone)
{
    TempDir dir;
    dir.Write("target", "target\n");
    ASSERT_EQ(::symlink("target", (dir / "link").c_str()), 0);
    ASSERT_EQ(::link((dir / "target").c_str(), (dir / "second").c_str()), 0);
    std::filesystem::create_directory(dir / "folder");
    EXPECT_EQ(OverwriteFile(dir / "link", "new\n", 0644), ELOOP);
    EXPECT_EQ(OverwriteFile(dir / "second", "new\n", 0644), EMLINK);
    EXPECT_NE(OverwriteFile(dir / "folder", "new\n", 0644), 0);
    EXPECT_EQ(ReadFileText(dir / "target"), "target\n");
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link"));
}
