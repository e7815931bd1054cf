/*
 * Checks that the long-path helpers reach folders and files whose full path is longer than
 * PATH_MAX. The test builds that path as a chain of 200-character folders with mkdirat and openat,
 * so no single call sees the whole path. OpenFolder, ReachPath and OpenFolderListing must succeed
 * there and fail on a missing name, and ReachPath leaves a short relative path as it is, against
 * AT_FDCWD. The last test runs the command-line create and verify jobs, both the main ones and the
 * tools ones, over such a tree.
 */
#include "platform/LongPath.h"

#include "support/CliRun.h"
#include "support/ConfigEnvironment.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

// Nests folders below `root` until the full path of a file in the last one is longer than
// the system takes whole; returns that folder's path (relative to `root`).
std::string MakeDeepFolder(const std::string& root)
{
    std::string relative;
    std::string name(200, 'd');
    FileDescriptor folder(::open(root.c_str(), O_RDONLY | O_DIRECTORY));
    // The loop stops once root plus the nested part is 100 characters past PATH_MAX; each level
    // adds about 202 characters, so a 4096 limit and a short root take about 21 levels.
    for (int level = 0; root.size() + relative.size() < PATH_MAX + 100; ++level) {
        const std::string part = name + std::to_string(level);
        EXPECT_EQ(::mkdirat(folder.Get(), part.c_str(), 0755), 0);
        // Each folder is opened relative to the one above it, so every call gets only one short
        // name.
        folder = FileDescriptor(::openat(folder.Get(), part.c_str(), O_RDONLY | O_DIRECTORY));
        relative += (relative.empty() ? "" : "/") + part;
    }
    const int file = ::openat(folder.Get(), "deep.txt", O_WRONLY | O_CREAT, 0644);
    EXPECT_EQ(::write(file, "deep\n", 5), 5);
    ::close(file);
    return relative;
}

TEST(LongPath, FoldersAndFilesBeyondTheSystemsLimitAreReached)
{
    TempDir dir;
    const std::string deep = dir.Path() + "/" + MakeDeepFolder(dir.Path());
    ASSERT_GE(deep.size(), static_cast<std::size_t>(PATH_MAX));

    const FileDescriptor folder = OpenFolder(deep);
    ASSERT_TRUE(folder.Valid());
    struct stat facts {};
    // ReachPath gives a descriptor of the file's folder plus the last name, which lets fstatat
    // work where a plain stat of the whole path would be too long.
    const PathAt file = ReachPath(deep + "/deep.txt");
    ASSERT_TRUE(file.Reached);
    EXPECT_EQ(file.Name, "deep.txt");
    EXPECT_EQ(::fstatat(file.Folder, file.Name.c_str(), &facts, 0), 0);
    EXPECT_EQ(facts.st_size, 5);

    DIR* listing = OpenFolderListing(deep);
    ASSERT_NE(listing, nullptr);
    ::closedir(listing);

    EXPECT_FALSE(OpenFolder(deep + "/nothing-here").Valid());
    EXPECT_FALSE(ReachPath(deep + "/nothing-here/deep.txt").Reached);
}

TEST(LongPath, ShortPathsStayAsTheyAre)
{
    const PathAt at = ReachPath("some/name");
    EXPECT_TRUE(at.Reached);
    EXPECT_EQ(at.Folder, AT_FDCWD);
    EXPECT_EQ(at.Name, "some/name");
}

// Files deeper than a whole path may be are written, read back and verified like any other.
TEST(LongPath, JobsReachFilesBelowTheLimit)
{
    ConfigEnvironment env;
    const TempDir& dir = env.Dir();
    std::filesystem::create_directories(dir / "tree");
    dir.Write("tree/top.txt", "top\n");
    MakeDeepFolder(dir / "tree");

    const CliRun create = RunCli(dir.Path(), "create --type md5v4 tree");
    EXPECT_EQ(create.ExitCode, 0) << create.Output;
    // The main create reports the bare name, while the tools job below prints a path ending in
    // /deep.txt; Passed 2 counts top.txt and deep.txt.
    EXPECT_NE(create.Output.find("deep.txt: WRITTEN"), std::string::npos) << create.Output;
    const CliRun verify = RunCli(dir.Path(), "verify --full tree/md5sum.txt");
    EXPECT_EQ(verify.ExitCode, 0) << verify.Output;
    EXPECT_NE(verify.Output.find("Passed 2, Failed 0"), std::string::npos) << verify.Output;

    const CliRun tools = RunCli(dir.Path(), "tools create --type sfv tree");
    EXPECT_EQ(tools.ExitCode, 0) << tools.Output;
    EXPECT_NE(tools.Output.find("/deep.txt: WRITTEN"), std::string::npos) << tools.Output;
    const CliRun toolsVerify = RunCli(dir.Path(), "tools verify tree");
    EXPECT_EQ(toolsVerify.ExitCode, 0) << toolsVerify.Output;
    EXPECT_NE(toolsVerify.Output.find("/deep.txt: OK"), std::string::npos) << toolsVerify.Output;
}

} // namespace
