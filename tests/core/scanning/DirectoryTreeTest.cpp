/*
 * Exercises the builders of the job tree. BuildDirectoryTree walks a root folder for a create job,
 * or reads each folder's checksum file for a verify job, and ListDirectoryIntoTree lists one
 * folder flat. The fixture owns a test program, a temporary folder and a JobTree, and its helpers
 * find a node's record by its text and count log lines. The tests cover what is left out, the
 * records and images nodes get, several roots, missing, unreadable and duplicate entries, links,
 * FIFOs, cancelling, and leaving out the checksum file being written. Tests that could hang or
 * need another user run in a child process.
 */
#include "base/Text.h"
#include "checksumfile/ChecksumFileReader.h"
#include "files/FileKind.h"
#include "scanning/ChecksumFileExclusion.h"
#include "scanning/DirectoryTree.h"
#include "scanning/FolderEntries.h"
#include "scanning/JobEntryFactory.h"
#include "scanning/TreeRemoval.h"
#include "scanning/TreeMarks.h"
#include "support/ChildProcess.h"
#include "support/TempDir.h"
#include "support/TestProgram.h"
#include "core/scanning/ScanTestTrees.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Paths = std::vector<std::string>;

// The digest used as the expected value in the .md5 and md5sum.txt lists; the verify tree shows it
// upper-cased.
const std::string kMd5 = "d41d8cd98f00b204e9800998ecf8427e";

class DirectoryTreeTest : public ::testing::Test {
protected:
    DirectoryTreeTest() { InitChecksumLists(Run().Checksums); }

    RunState& Run() { return app.Prog.Run; }
    // Build appends to tree, so a test that builds twice clears the tree first.
    void Build(bool listEntries) { BuildDirectoryTree(app.Prog, tree, dir.Path(), listEntries); }
    // Returns the record of the first node with that text; when none matches, it records a failure
    // and returns a shared empty record so the test can go on reading fields.
    const JobEntry& Record(const std::string& text) const
    {
        for (const auto& node : tree)
            if (node.Text == text) return *node.Data;
        ADD_FAILURE() << "no node " << text;
        static const JobEntry none;
        return none;
    }
    int LogCount(const std::string& part) const
    {
        return static_cast<int>(std::count_if(app.Log.Lines.begin(), app.Log.Lines.end(), [&](const std::string& line) {
            return line.find(part) != std::string::npos;
        }));
    }

    TestProgram app;
    TempDir dir;
    JobTree tree;
};

TEST_F(DirectoryTreeTest, CreateTreeHoldsEveryFileButChecksumAndMarkerFiles)
{
    dir.Write("a.bin", "a");
    dir.Write("x.sfv", "a.bin 00000000\r\n");
    dir.Write(".checkinfo", "[x]\r\n");
    dir.Write(".directory", "");
    dir.Write(".hidden", "h");
    dir.Write("sub/b.txt", "b");
    dir.Write("sub/notes.MD5", kMd5 + "  b.txt\r\n");
    dir.Write("sub/.message", "");
    dir.Write("sub/deeper/c.rar", "c");
    dir.Write("sub/deeper/MD5SUM.TXT", kMd5 + "  ./c.rar\r\n");
    dir.Write(".git/config", "");

    Build(false);
    // Checksum files (by extension in any case, and by the md5sum.txt name), marker files such as
    // .checkinfo, .directory and .message, and hidden entries are left out; TotalDirs counts root,
    // sub and deeper.
    EXPECT_EQ(SortedNodePaths(tree),
              (Paths{"R", "R/a.bin", "R/sub", "R/sub/b.txt", "R/sub/deeper", "R/sub/deeper/c.rar"}));
    EXPECT_TRUE(IsInShowOrder(tree));
    // The root node's text is the full root path, while every other node carries only its own
    // name.
    EXPECT_EQ(tree[0].Text, dir.Path());
    EXPECT_EQ(Run().Counters.TotalDirs, 3);

    const JobEntry& sub = Record("sub");
    EXPECT_TRUE(sub.IsFolder);
    // A folder record keeps its full path in Name and an empty FilePath; a file's FilePath is its
    // folder with a trailing slash.
    EXPECT_EQ(sub.Name, dir / "sub");
    EXPECT_EQ(sub.FilePath, "");
    EXPECT_TRUE(sub.Readable && sub.Writable && sub.Enterable);
    const JobEntry& c = Record("c.rar");
    EXPECT_FALSE(c.IsFolder);
    EXPECT_EQ(c.FilePath, dir / "sub/deeper/");
    EXPECT_EQ(c.Size, 1);
    EXPECT_FALSE(c.FileMissing);
    EXPECT_TRUE(c.Readable && c.Writable);
    EXPECT_FALSE(c.Enterable);
    for (const auto& node : tree) {
        // A create tree uses the closed-folder image for folders and FileKind for files, with no
        // state image anywhere.
        if (node.Data->IsFolder) EXPECT_EQ(node.ImageIndex, kImageClosedFolder);
        else EXPECT_EQ(node.ImageIndex, FileKind(node.Text));
        EXPECT_EQ(node.StateIndex, kNoStateImage) << node.Text;
    }

    tree.Clear();
    Run().Flags.ShowHiddenEntries = true;
    Build(false);
    EXPECT_EQ(SortedNodePaths(tree), (Paths{"R", "R/.git", "R/.git/config", "R/.hidden", "R/a.bin", "R/sub",
                                            "R/sub/b.txt", "R/sub/deeper", "R/sub/deeper/c.rar"}))
        << "hidden entries shown, marker files never";
}

TEST_F(DirectoryTreeTest, RootsAddUpAndAnEmptyRootAddsNothing)
{
    dir.Write("one/a", "a");
    dir.Write("two/b", "b");
    BuildDirectoryTree(app.Prog, tree, dir / "one", false);
    BuildDirectoryTree(app.Prog, tree, dir / "two", false);
    BuildDirectoryTree(app.Prog, tree, "", false);
    // Two roots of two nodes each; the empty root adds nothing, and the second root is a top-level
    // node of its own, not a child of the first.
    ASSERT_EQ(tree.Count(), 4u);
    EXPECT_EQ(tree[0].Text, dir / "one");
    EXPECT_EQ(tree[2].Text, dir / "two");
    EXPECT_EQ(tree[2].Parent, JobTree::NoParent);
    EXPECT_EQ(Run().Counters.TotalDirs, 2);
}

TEST_F(DirectoryTreeTest, RelativeRootIsTakenFromTheCurrentFolder)
{
    dir.Write("top/sub/a", "a");
    ASSERT_EQ(::chdir(dir.Path().c_str()), 0);
    // The relative root is stored as its full path, and the file below it is still found as
    // present.
    BuildDirectoryTree(app.Prog, tree, "top", false);
    EXPECT_EQ(SortedNodePaths(tree), (Paths{"R", "R/sub", "R/sub/a"})) << "the access tests change folders on the way";
    EXPECT_EQ(tree[0].Text, dir / "top");
    EXPECT_FALSE(Record("a").FileMissing);
}

TEST_F(DirectoryTreeTest, VerifyTreeListsTheEntriesOfEachFoldersChecksumFile)
{
    dir.Write("a.bin", "a");
    dir.Write("list.sfv", "; comment\r\na.bin 12345678\r\ngone.bin 9ABCDEF0\r\n");
    dir.Write("other.bin", "not listed");
    dir.Write("sub/b.txt", "b");
    dir.Write("sub/s.md5", kMd5 + " *b.txt\r\n");
    dir.Write("empty/none.txt", "");
    dir.Write("tree/deeper/d.bin", "d");
    dir.Write("tree/md5sum.txt", kMd5 + "  ./deeper/d.bin\r\n");

    // The result 3 counts the checksum files read: list.sfv, s.md5 and md5sum.txt. Comment lines
    // are skipped, and other.bin, which no list names, does not appear.
    EXPECT_EQ(BuildDirectoryTree(app.Prog, tree, dir.Path(), true), 3u);
    // Entries hang under the folder of their checksum file with the name as written there, so
    // ./deeper/d.bin sits under tree beside the scanned deeper folder; a folder without a checksum
    // file still appears.
    EXPECT_EQ(SortedNodePaths(tree), (Paths{"R", "R/a.bin", "R/empty", "R/gone.bin", "R/sub", "R/sub/b.txt", "R/tree",
                                            "R/tree/./deeper/d.bin", "R/tree/deeper"}));
    EXPECT_TRUE(IsInShowOrder(tree));
    const JobEntry& a = Record("a.bin");
    EXPECT_EQ(a.ExpectedChecksum, "12345678");
    EXPECT_EQ(a.ChecksumFileName, dir / "list.sfv");
    EXPECT_EQ(a.FilePath, dir.Path() + "/");
    const JobEntry& gone = Record("gone.bin");
    EXPECT_TRUE(gone.FileMissing);
    EXPECT_EQ(EntryFactsTexts(gone, FileFactsSettings{}).Size, "???");
    const FactsTexts aTexts = EntryFactsTexts(a, FileFactsSettings{.SizeLayout = FileSizeLayout::Bytes});
    EXPECT_EQ(aTexts.Size, std::to_string(std::filesystem::file_size(dir / "a.bin")));
    EXPECT_EQ(aTexts.Date, GetFileInfo(dir / "a.bin", FileFactsSettings{}).DateText);
    EXPECT_FALSE(gone.Readable || gone.Writable || gone.Enterable);
    // Expected digests are kept upper-cased, whatever case the list used.
    EXPECT_EQ(Record("b.txt").ExpectedChecksum, ToUpperAscii(kMd5));
    EXPECT_EQ(Record("b.txt").ChecksumFileName, dir / "sub/s.md5");
    EXPECT_EQ(Record("./deeper/d.bin").ChecksumFileName, dir / "tree/md5sum.txt");
    EXPECT_FALSE(Record("./deeper/d.bin").FileMissing);
    for (const auto& node : tree) {
        if (node.Text == "gone.bin") {
            EXPECT_EQ(node.StateIndex, kStateMissing);
        }
    }
    EXPECT_EQ(LogCount("Duplicate"), 0);

    JobTree none;
    EXPECT_EQ(BuildDirectoryTree(app.Prog, none, dir / "empty", true), 0u) << "a tree without checksum files";
    EXPECT_EQ(SortedNodePaths(none), (Paths{"R"}));
}

TEST_F(DirectoryTreeTest, MissingFileModeKeepsOnlyMissingEntries)
{
    dir.Write("a.bin", "a");
    dir.Write("list.sfv", "a.bin 12345678\r\ngone.bin 9ABCDEF0\r\n");
    dir.Write("sub/b.txt", "b");
    dir.Write("sub/s.sfv", "b.txt 12345678\r\n");
    Run().Flags.MissingFileMode = true;

    Build(true);
    // Only gone.bin, the missing entry, stays; folders remain even where nothing under them is
    // missing, as sub shows.
    EXPECT_EQ(SortedNodePaths(tree), (Paths{"R", "R/gone.bin", "R/sub"}));
    EXPECT_TRUE(Run().CurrentEntry == nullptr || TreeHoldsRecord(tree, Run().CurrentEntry))
        << "a dropped record is not left as the current one";
}

// The second checksum file of a folder is logged once and not read, whether the listing
// gives it before or after a subfolder that has a checksum file of its own.
TEST_F(DirectoryTreeTest, DuplicateChecksumFileIsLoggedAndNotRead)
{
    dir.Write("a.bin", "a");
    dir.Write("b.bin", "b");
    dir.Write("first.sfv", "a.bin 12345678\r\n");
    dir.Write("second.sfv", "b.bin 12345678\r\n");
    dir.Write("sub/c.bin", "c");
    dir.Write("sub/own.sfv", "c.bin 12345678\r\n");
    // The listing order is the file system's, so the test asks which .sfv comes first and expects
    // that one to be read and the other to be logged.
    std::string firstListed;
    for (const FolderEntry& entry : ListFolderEntries(dir.Path()))
        if (entry.Name.ends_with(".sfv")) {
            firstListed = entry.Name;
            break;
        }
    const std::string listedEntry = firstListed == "first.sfv" ? "a.bin" : "b.bin";
    const std::string secondListed = firstListed == "first.sfv" ? "second.sfv" : "first.sfv";

    Build(true);
    // Only the first checksum file's entry is listed, while sub's own checksum file is still read.
    EXPECT_EQ(SortedNodePaths(tree), (Paths{"R", "R/" + listedEntry, "R/sub", "R/sub/c.bin"}));
    EXPECT_EQ(LogCount("Duplicate checksumfile found"), 1);
    EXPECT_EQ(LogCount(secondListed), 1);

    app.Log.Lines.clear();
    tree.Clear();
    Build(false);
    EXPECT_EQ(LogCount("Duplicate checksumfile found"), 1) << "the create scan meets them too";
}

TEST_F(DirectoryTreeTest, LinksToFoldersAreNotFollowedAndSpecialFilesNotListed)
{
    dir.Write("sub/a", "a");
    dir.Write("target.bin", "t");
    // Two folder links, one pointing up and one at sub, would loop or repeat the tree if followed;
    // the file link, the dangling link and the FIFO test which other kinds are kept.
    std::filesystem::create_directory_symlink("..", dir / "sub/up");
    std::filesystem::create_directory_symlink(dir / "sub", dir / "again");
    std::filesystem::create_symlink(dir / "target.bin", dir / "link.bin");
    std::filesystem::create_symlink(dir / "nowhere", dir / "dangling");
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);

    // In a child, so that a scan that opened the FIFO would end by its alarm, not hang.
    const ChildResult result = RunInChild(
        [&] {
            Build(false);
            // The child reports by exit code; of the links only link.bin is listed, and the FIFO
            // is not.
            return SortedNodePaths(tree) == Paths{"R", "R/link.bin", "R/sub", "R/sub/a", "R/target.bin"} ? 0 : 1;
        },
        false, 30);
    ASSERT_TRUE(result.Exited) << "signal " << result.Signal;
    EXPECT_EQ(result.ExitCode, 0);
}

TEST_F(DirectoryTreeTest, UnreadableFolderAndChecksumFileForAnUnprivilegedUser)
{
    dir.Write("open/a.bin", "a");
    dir.Write("open/list.sfv", "a.bin 12345678\r\n");
    dir.Write("closed/b.bin", "b");
    dir.Write("closed/list.sfv", "b.bin 12345678\r\n");
    dir.Write("locked/c.bin", "c");
    dir.Write("locked/list.sfv", "c.bin 12345678\r\n");
    // These folders and the settings file are opened to others, so the child, running as another
    // user, can still reach the tree and the settings.
    for (const std::string& folder :
         {dir.Path(), dir / "open", app.Environment.Dir().Path(), app.Environment.Dir() / "quorvane"})
        ::chmod(folder.c_str(), 0755);
    ::chmod(app.Environment.ConfigFile().c_str(), 0644);
    ::chmod((dir / "open/a.bin").c_str(), 0644);
    ::chmod((dir / "closed").c_str(), 0);
    ::chmod((dir / "locked").c_str(), 0755);
    ::chmod((dir / "locked/list.sfv").c_str(), 0);

    const ChildResult result = RunInChild(
        [&] {
            // Exit code 100 means the temporary folder cannot be reached at all, which the parent
            // turns into a skip.
            if (::access(dir.Path().c_str(), X_OK) != 0) return 100;
            Build(true);
            // closed appears without contents, locked shows its unreadable list.sfv as an entry in
            // place of the files it lists, and open shows a.bin.
            if (SortedNodePaths(tree) !=
                Paths{"R", "R/closed", "R/locked", "R/locked/list.sfv", "R/open", "R/open/a.bin"})
                return 1;
            const JobEntry& closed = Record("closed");
            // Each failed check returns a code of its own, so the parent's single comparison with
            // 0 also tells which check failed.
            if (closed.Readable || closed.Enterable) return 2;
            const JobEntry& list = Record("list.sfv");
            if (list.ChecksumFileReadable || list.Readable || list.FilePath != dir / "locked/") return 3;
            for (const auto& node : tree) {
                // closed gets the locked state, locked the no-read-or-write state, and a readable
                // file no state image.
                if (node.Text == "closed" && node.StateIndex != kStateLocked) return 4;
                if (node.Text == "locked" && node.StateIndex != kStateNoReadOrWrite) return 5;
                if (node.Text == "a.bin" && node.StateIndex != kNoStateImage) return 6;
            }
            return 0;
        },
        true);
    ASSERT_TRUE(result.Exited) << "signal " << result.Signal;
    if (result.ExitCode == 100) GTEST_SKIP() << "the temporary folder is out of reach of user nobody";
    ASSERT_NE(result.ExitCode, 255) << "could not become user nobody";
    EXPECT_EQ(result.ExitCode, 0);
}

// A host that asks for Cancel once the scan has handled a few entries.
class CancellingHost : public TestHost {
public:
    void ProcessEvents() override
    {
        // Counts every ProcessEvents call and sets CancelRequested on the CancelAt-th one; while
        // Run is null nothing is requested.
        if (++Calls == CancelAt && Run != nullptr) Run->Flags.CancelRequested = true;
    }
    int Calls = 0;
    int CancelAt = 0;
    RunState* Run = nullptr;
};

TEST(DirectoryTreeCancel, StopsAtTheNextEntryAndKeepsTheNodesSoFar)
{
    ConfigEnvironment environment;
    CancellingHost host;
    Program program(host);
    LoadSettingsAtStartup(program.Config, program.Lang, program.Startup);
    TempDir dir;
    for (int i = 0; i < 50; ++i) dir.Write("sub/f" + std::to_string(i), "x");
    host.Run = &program.Run;
    host.Calls = 0;
    // With 50 files in sub and a cancel on the twentieth events call, the scan stops partway: at
    // least root and sub, and fewer than 25 nodes.
    host.CancelAt = 20;

    JobTree tree;
    BuildDirectoryTree(program, tree, dir.Path(), false);
    EXPECT_GE(tree.Count(), 2u);
    EXPECT_LT(tree.Count(), 25u);
    EXPECT_EQ(program.Run.Counters.TotalDirs, 2) << "the marks are set after a cancel too";
    // Every node that is kept must still have been given an image, so none is left at -1.
    for (const auto& node : tree) EXPECT_NE(node.ImageIndex, -1);
}

TEST_F(DirectoryTreeTest, FlatCreateListingTakesTheFolderFilesOnly)
{
    dir.Write("a.bin", "a");
    dir.Write("b.txt", "b");
    dir.Write("x.sfv", "a.bin 12345678\r\n");
    dir.Write("notes.MD5", kMd5 + "  b.txt\r\n");
    dir.Write("md5sum.txt", kMd5 + "  ./b.txt\r\n");
    dir.Write(".checkinfo", "");
    dir.Write(".hidden", "");
    dir.Write("sub/c.bin", "c");
    std::filesystem::create_directory_symlink(dir / "sub", dir / "sublink");
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    Run().Checksums.ChecksumFileFolder = dir.Path();

    // Subfolders, the folder link, checksum files under any of their names, and marker files are
    // left out.
    ListDirectoryIntoTree(app.Prog, tree, dir.Path() + "/");
    EXPECT_EQ(SortedNodePaths(tree), (Paths{"R", "R/a.bin", "R/b.txt", "R/fifo"})) << "special files are listed here";
    EXPECT_EQ(tree[0].Text, dir.Path());
    EXPECT_EQ(Record("a.bin").FilePath, dir.Path() + "/");
    EXPECT_EQ(Run().Counters.TotalDirs, 1);

    Run().Flags.ShowHiddenEntries = true;
    ListDirectoryIntoTree(app.Prog, tree, dir.Path() + "/");
    EXPECT_EQ(SortedNodePaths(tree), (Paths{"R", "R/.hidden", "R/a.bin", "R/b.txt", "R/fifo"}))
        << "the tree is cleared first";
    // After a listing, the current entry is the record of the last node.
    EXPECT_EQ(Run().CurrentEntry, tree[tree.Count() - 1].Data.get());

    TempDir empty;
    Run().Checksums.ChecksumFileFolder = empty.Path();
    ListDirectoryIntoTree(app.Prog, tree, empty.Path() + "/");
    // An empty folder leaves no node at all, not even the root.
    EXPECT_TRUE(tree.Empty());
    EXPECT_EQ(Run().CurrentEntry, nullptr) << "the cleared tree's records are gone";
}

TEST_F(DirectoryTreeTest, FlatVerifyListingTakesTheChecksumFileEntries)
{
    dir.Write("a.bin", "a");
    dir.Write("sub/b.bin", "b");
    dir.Write("list.md5", kMd5 + "  a.bin\r\n" + kMd5 + "  gone.bin\r\n");
    Run().Flags.Kind = JobKind::Verify;
    Run().Checksums.ChecksumFileName = dir / "list.md5";

    // In verify mode the folder comes from ChecksumFileName, so the folder passed is empty; nodes
    // follow the list's order, and the missing entry gets the missing state.
    ListDirectoryIntoTree(app.Prog, tree, "");
    ASSERT_EQ(tree.Count(), 3u);
    EXPECT_EQ(tree[0].Text, dir.Path());
    EXPECT_EQ(tree[1].Text, "a.bin");
    EXPECT_EQ(tree[2].Text, "gone.bin");
    EXPECT_EQ(tree[2].StateIndex, kStateMissing);
    EXPECT_EQ(Record("a.bin").ExpectedChecksum, ToUpperAscii(kMd5));
    EXPECT_EQ(Record("a.bin").FilePath, dir.Path() + "/");

    Run().Checksums.ChecksumFileName = dir / "absent.md5";
    ListDirectoryIntoTree(app.Prog, tree, "");
    // An absent checksum file leaves the tree empty, its earlier nodes included.
    EXPECT_TRUE(tree.Empty());
}

// A custom name of the fourth MD5 layout is no checksum file by its name: the builders list it.
TEST_F(DirectoryTreeTest, ChecksumFileBeingWrittenIsLeftOut)
{
    dir.Write("sums.txt", kMd5 + "  sub/a.bin\r\n");
    dir.Write("sub/a.bin", "a");
    dir.Write("sub/sums.txt", "a file of the user's");
    Build(false);
    ASSERT_EQ(SortedNodePaths(tree), (Paths{"R", "R/sub", "R/sub/a.bin", "R/sub/sums.txt", "R/sums.txt"}));

    // Returns the number of nodes removed; only the root's sums.txt goes, not the one in sub.
    EXPECT_EQ(LeaveOutChecksumFile(Run(), tree, dir / "sub/../sums.txt"), 1u) << "the same file, spelt otherwise";
    EXPECT_EQ(SortedNodePaths(tree), (Paths{"R", "R/sub", "R/sub/a.bin", "R/sub/sums.txt"}));
    // Removes the node of that name in each folder; the count is 1 because the root's copy is
    // already gone.
    EXPECT_EQ(LeaveOutChecksumFileInEveryFolder(Run(), tree, "sums.txt"), 1u);
    EXPECT_EQ(SortedNodePaths(tree), (Paths{"R", "R/sub", "R/sub/a.bin"}));
}

TEST(ChecksumFileName, TheFourthLayoutsFileCountsAsTheExtensionsDo)
{
    struct Case {
        const char* name;
        bool checksumFile;
    } const cases[] = {{"a.sfv", true},          {"A.SFV", true},
                       {"notes.Md5", true},      {"md5sum.txt", true},
                       {"MD5SUM.TXT", true},     {"md5sum.txt.bak", false},
                       {"my-md5sum.txt", false}, {"md5sum", false},
                       {"a.txt", false},         {"sfv", false}};
    // The extension test ignores case; md5sum.txt counts only as the whole name (in any case), so
    // a prefix, a suffix or a missing extension makes a name ordinary.
    for (const Case& c : cases) EXPECT_EQ(IsChecksumFileName(c.name), c.checksumFile) << c.name;
}

TEST_F(DirectoryTreeTest, HundredThousandFilesInOneFolder)
{
    constexpr int kFiles = 100000;
    for (int i = 0; i < kFiles; ++i) {
        const std::string path = dir / ("f" + std::to_string(i) + ".dat");
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT, 0644);
        ASSERT_GE(fd, 0);
        ::close(fd);
    }
    Build(false);
    EXPECT_EQ(tree.Count(), static_cast<std::size_t>(kFiles) + 1);
    // Every file hangs directly under the root node.
    EXPECT_EQ(tree[0].Children.size(), static_cast<std::size_t>(kFiles));
}

} // namespace
