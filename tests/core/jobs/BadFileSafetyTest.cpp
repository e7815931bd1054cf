#include "JobSetup.h"
#include "files/EntryNameGuard.h"
#include "platform/LongPath.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A checksum file's folder whose entries reach out through links at several levels, and one
// link that stays inside; every entry but one is wrong.
struct LinkedTree {
    explicit LinkedTree(const TempDir& dir) : data(dir / "data"), outside(dir / "elsewhere")
    {
        dir.Write("elsewhere/v3", "outside three\n");
        dir.Write("elsewhere/v4", "outside four\n");
        dir.Write("elsewhere/good", "hello\n");
        dir.Write("data/sub/v5", "inside five\n");
        fs::create_directory_symlink("../elsewhere", data + "/lnk");
        fs::create_symlink(outside + "/v4", data + "/v4");
        fs::create_directory_symlink("sub", data + "/inner");
        list = dir.Write("data/list.sfv", std::string("lnk/v3 ") + kCrcWorld + "\nv4 " + kCrcWorld + "\ninner/v5 " +
                                              kCrcWorld + "\nsub/../../elsewhere/v3 " + kCrcWorld + "\nlnk/good " +
                                              kCrcHello + "\n");
    }
    std::string data;
    std::string outside;
    std::string list;
};

TEST(BadFileSafety, NothingOutsideTheTreeIsRenamedDeletedOrRecorded)
{
    struct Case {
        BadFileAction action;
        bool insideRenamed;
    } const cases[] = {{BadFileAction::Rename, true}, {BadFileAction::Delete, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("action " + std::to_string(StoredNumber(c.action)));
        JobSetup s;
        s.app.Prog.Config.Set<BadFileAction>(Setting::BadFileAction, c.action);
        const LinkedTree tree(s.dir);
        s.Verify(tree.list);

        EXPECT_EQ(s.State().Counters.Bad, 4);
        EXPECT_EQ(s.State().Counters.Good, 1);
        for (const char* name : {"v3", "v4", "good"}) {
            EXPECT_TRUE(JobSetup::Has(tree.outside + "/" + name)) << name;
            EXPECT_FALSE(JobSetup::Has(tree.outside + "/" + name + ".BAD")) << name;
        }
        EXPECT_TRUE(fs::is_symlink(tree.data + "/v4"));
        // The link inside the tree leads to a file of the tree: that one gets the action.
        EXPECT_FALSE(JobSetup::Has(tree.data + "/sub/v5"));
        EXPECT_EQ(JobSetup::Has(tree.data + "/sub/v5.BAD"), c.insideRenamed);
        EXPECT_EQ(ReadFileText(tree.data + "/.checkinfo").find("good"), std::string::npos);
        EXPECT_TRUE(s.Logged("lnk/v3"));
    }
}

// The folder is judged once and acted on through its handle: a folder swapped for a link to
// elsewhere in between cannot redirect the action.
TEST(BadFileSafety, ActionsGoThroughTheFolderThatWasJudged)
{
    TempDir dir;
    dir.Write("root/sub/x", "inside\n");
    dir.Write("outside/x", "outside\n");
    const FileDescriptor root = OpenFolder(dir / "root");
    auto entry = ReachEntryInsideFolder(root.Get(), "sub/x");
    ASSERT_TRUE(entry.has_value());
    fs::rename(dir / "root/sub", dir / "root/moved");
    fs::create_directory_symlink(dir / "outside", dir / "root/sub");
    ASSERT_EQ(::unlinkat(entry->Folder.Get(), entry->Name.c_str(), 0), 0);
    EXPECT_TRUE(fs::exists(dir / "outside/x"));
    EXPECT_FALSE(fs::exists(dir / "root/moved/x"));

    // Judged afresh, the name now leads outside.
    EXPECT_FALSE(ReachEntryInsideFolder(root.Get(), "sub/x").has_value());
    EXPECT_FALSE(ReachEntryInsideFolder(root.Get(), "../outside/x").has_value());
    EXPECT_FALSE(ReachEntryInsideFolder(root.Get(), dir / "outside/x").has_value());
    EXPECT_TRUE(ReachEntryInsideFolder(root.Get(), "moved/../moved/x").has_value());
}

// The job holds the checksum file's folder itself open: swapped for a link to elsewhere while
// the job works in it, it still gets the actions, and the place the link leads to gets none.
TEST(BadFileSafety, AFolderSwappedDuringTheJobKeepsItsActions)
{
    JobSetup s;
    s.app.Prog.Config.Set<BadFileAction>(Setting::BadFileAction, BadFileAction::Rename);
    const std::string data = s.dir / "data";
    for (const char* folder : {"data/", "elsewhere/"}) {
        s.dir.Write(std::string(folder) + "b.txt", "world\n");
        s.dir.Write(std::string(folder) + "b.txt-missing", "");
        s.dir.Write(std::string(folder) + "c.txt", "not world\n");
    }
    s.dir.Write("data/a.txt", "hello\n");
    const std::string list = s.dir.Write("data/set.md5", std::string(kMd5Hello) + " a.txt\n" + kMd5World + " b.txt\n" +
                                                             kMd5World + " c.txt\n");
    s.view.OnProgress = [&](const JobProgressText& text) {
        if (text.FileName != "b.txt" || fs::exists(s.dir / "moved")) return;
        fs::rename(data, s.dir / "moved");
        fs::create_directory_symlink(s.dir / "elsewhere", data);
    };
    s.Verify(list);
    EXPECT_EQ(s.view.Codes(),
              (std::vector<EntryOutcome>{EntryOutcome::Correct, EntryOutcome::Correct, EntryOutcome::Wrong}));
    EXPECT_FALSE(JobSetup::Has(s.dir / "moved/b.txt-missing"));
    EXPECT_TRUE(JobSetup::Has(s.dir / "moved/c.txt.BAD"));
    EXPECT_TRUE(JobSetup::Has(s.dir / "elsewhere/b.txt-missing"));
    EXPECT_TRUE(JobSetup::Has(s.dir / "elsewhere/c.txt"));
    EXPECT_FALSE(JobSetup::Has(s.dir / "elsewhere/c.txt.BAD"));
}

// A list that names itself ("md5sum * > all.md5" run twice) or another file of the job: that
// entry is skipped with a note, never judged, and the folder still completes.
TEST(BadFileSafety, ChecksumFilesOfTheJobAreNeverJudgedAsData)
{
    JobSetup s;
    s.app.Prog.Config.Set<BadFileAction>(Setting::BadFileAction, BadFileAction::Delete);
    s.dir.Write("a.txt", "hello\n");
    s.dir.Write(".checkinfo", "[Files]\n");
    const std::string wrong(32, '0');
    const std::string list = s.dir.Write("all.md5", std::string(kMd5Hello) + "  a.txt\n" + wrong + "  all.md5\n" +
                                                        wrong + "  ./all.md5\n" + wrong + "  .checkinfo\n");
    s.Verify(list);
    EXPECT_TRUE(JobSetup::Has(list));
    EXPECT_TRUE(JobSetup::Has(s.dir / ".checkinfo"));
    EXPECT_EQ(s.view.Codes(), (std::vector<EntryOutcome>{EntryOutcome::Correct, EntryOutcome::Skipped,
                                                         EntryOutcome::Skipped, EntryOutcome::Skipped}));
    EXPECT_EQ(s.State().Counters.Bad, 0);
    EXPECT_TRUE(s.Logged("not checked as a data file"));
    EXPECT_TRUE(s.HasCompleteTag());
}

// A line whose checksum is malformed names no expected value: the entry is invalid, counted as
// such, and its file is never renamed or deleted.
TEST(BadFileSafety, MalformedChecksumsMakeInvalidEntriesNotBadFiles)
{
    struct Case {
        const char* file;
        std::string content;
    } const cases[] = {
        {"s.sfv", std::string("a.txt ") + kCrcHello + "\nb.txt 1234567G\n"},
        {"s.sfv", std::string("a.txt ") + kCrcHello + "\nb.txt 12345-678\n"},
        {"s.md5", std::string(kMd5Hello) + "  a.txt\n" + std::string(31, 'A') + "Z  b.txt\n"},
        {"s.md5", std::string(kMd5Hello) + " *a.txt\n" + std::string(32, 'g') + " *b.txt\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        JobSetup s;
        s.app.Prog.Config.Set<BadFileAction>(Setting::BadFileAction, BadFileAction::Delete);
        s.dir.Write("a.txt", "hello\n");
        s.dir.Write("b.txt", "fine\n");
        s.Verify(s.dir.Write(c.file, c.content));
        EXPECT_EQ(s.view.Codes(), (std::vector<EntryOutcome>{EntryOutcome::Correct, EntryOutcome::InvalidEntry}));
        EXPECT_EQ(s.State().Counters.InvalidEntries, 1);
        EXPECT_EQ(s.State().Counters.Bad, 0);
        EXPECT_TRUE(JobSetup::Has(s.dir / "b.txt"));
        EXPECT_FALSE(s.HasCompleteTag());
    }
}

} // namespace

namespace {

// An absolute name is checked where it points, in every layout, and never acted on.
TEST(BadFileSafety, AbsoluteNamesAreCheckedWhereTheyPoint)
{
    struct Case {
        const char* file;
        std::string (*content)(const std::string& good, const std::string& bad);
    } const cases[] = {
        {"s.sfv", [](const std::string& good,
                     const std::string& bad) { return good + " " + kCrcHello + "\n" + bad + " " + kCrcHello + "\n"; }},
        {"s.md5",
         [](const std::string& good, const std::string& bad) {
             return std::string(kMd5Hello) + "  " + good + "\n" + kMd5Hello + "  " + bad + "\n";
         }},
        {"md5sum.txt",
         [](const std::string& good, const std::string& bad) {
             return std::string(kMd5Hello) + "  ./here.txt\n" + kMd5Hello + "  " + good + "\n" + kMd5Hello + "  " +
                    bad + "\n";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        JobSetup s;
        s.app.Prog.Config.Set<BadFileAction>(Setting::BadFileAction, BadFileAction::Delete);
        const std::string good = s.dir.Write("elsewhere/good.txt", "hello\n");
        const std::string bad = s.dir.Write("elsewhere/bad.txt", "changed\n");
        s.dir.Write("data/here.txt", "hello\n");
        s.Verify(s.dir.Write(std::string("data/") + c.file, c.content(good, bad)));
        EXPECT_EQ(s.State().Counters.MissingFiles, 0);
        EXPECT_EQ(s.State().Counters.Bad, 1);
        EXPECT_TRUE(JobSetup::Has(bad));
    }
}

} // namespace
