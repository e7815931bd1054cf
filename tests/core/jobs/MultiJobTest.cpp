#include "JobSetup.h"

#include "checksumfile/ChecksumLayout.h"
#include "jobs/PermissionProblems.h"
#include "jobs/ToolsTask.h"

#include <filesystem>

namespace {

// A tools tree for verifying: per checksum file its folder node and one node per entry.
void AddVerifyFolder(JobSetup& s, const std::string& folder, const std::string& checksumFile,
                     const std::vector<std::pair<std::string, std::string>>& entries)
{
    const std::size_t top = JobSetup::AddFolderNode(s.tree, folder);
    for (const auto& [name, checksum] : entries) {
        auto node = JobSetup::FileNode(folder, name);
        node->ExpectedChecksum = checksum;
        node->ChecksumFileName = checksumFile;
        s.tree.Append(top, name, std::move(node));
    }
}

TEST(MultiJob, VerifyCountsPerFolderAndSurvivesAnUnreadableChecksumFile)
{
    JobSetup s;
    const std::string one = s.dir / "one";
    const std::string two = s.dir / "two";
    std::filesystem::create_directories(one);
    std::filesystem::create_directories(two);
    s.dir.Write("one/a.txt", "hello\n");
    s.dir.Write("one/set.md5", std::string(kMd5Hello) + " a.txt\n");
    s.dir.Write("two/b.txt", "world\n");
    s.dir.Write("two/c.txt", "hello\n");
    s.dir.Write("two/set.md5", "this is no checksum file\n");
    AddVerifyFolder(s, one, "set.md5", {{"a.txt", kMd5Hello}});
    AddVerifyFolder(s, two, "set.md5", {{"b.txt", kMd5World}, {"c.txt", kMd5Hello}});
    // The node of the unreadable checksum file itself, with an expected text that cannot match.
    auto self = JobSetup::FileNode(two, "set.md5");
    self->ExpectedChecksum = kMd5World;
    self->ChecksumFileName = "set.md5";
    self->ChecksumFileReadable = false;
    s.tree.Append(0, "set.md5", std::move(self));
    // A folder whose list cannot be read and whose only entry is gone: nothing is good, and
    // "every entry good" must not be read from an empty list.
    const std::string three = s.dir / "three";
    std::filesystem::create_directories(three);
    s.dir.Write("three/set.md5", "no entries here either\n");
    AddVerifyFolder(s, three, "set.md5", {{"gone.txt", kMd5Hello}});
    s.app.Prog.Config.Set<BadFileAction>(Setting::BadFileAction, BadFileAction::Delete);
    s.engine.Choices.Task = ToolsTask::Verify;
    s.engine.RunMultiJob(s.tree);

    EXPECT_EQ(s.view.Codes(), (std::vector<EntryOutcome>{EntryOutcome::Correct, EntryOutcome::Correct,
                                                         EntryOutcome::Correct, EntryOutcome::Missing}));
    EXPECT_FALSE(JobSetup::HasCompleteTagIn(three));
    const RunCounters& counters = s.State().Counters;
    EXPECT_EQ(counters.Good, 3);
    EXPECT_EQ(counters.GoodSingle, 0); // counted from the start of the last folder
    EXPECT_EQ(counters.TotalBytes, 0);
    EXPECT_EQ(counters.Bad, 0);
    EXPECT_TRUE(JobSetup::Has(two + "/set.md5"));
    EXPECT_TRUE(JobSetup::HasCompleteTagIn(one));
    EXPECT_FALSE(JobSetup::HasCompleteTagIn(two));
    EXPECT_EQ(s.view.Phases.back(), JobPhase::Finished);
}

TEST(MultiJob, FilesOfTwoFoldersInARowLoadEachChecksumFileOnce)
{
    JobSetup s;
    for (const char* folder : {"one", "two"}) {
        std::filesystem::create_directories(s.dir / folder);
        s.dir.Write(std::string(folder) + "/a.txt", "hello\n");
        s.dir.Write(std::string(folder) + "/set.md5", std::string(kMd5Hello) + " a.txt\n");
    }
    for (const char* folder : {"one", "two"}) {
        auto node = JobSetup::FileNode(s.dir / folder, "a.txt");
        node->ExpectedChecksum = kMd5Hello;
        node->ChecksumFileName = "set.md5";
        s.tree.Append(JobTree::NoParent, "a.txt", std::move(node));
    }
    s.engine.RunMultiJob(s.tree);
    EXPECT_EQ(std::count(s.app.Log.Lines.begin(), s.app.Log.Lines.end(), "Executing Job : Verifying files "), 2);
    EXPECT_TRUE(JobSetup::HasCompleteTagIn(s.dir / "one"));
    EXPECT_TRUE(JobSetup::HasCompleteTagIn(s.dir / "two"));
}

// A create tree whose top folder's files come back after its subfolder.
void PrepareMultiCreate(JobSetup& s)
{
    std::filesystem::create_directories(s.dir / "top/sub");
    s.dir.Write("top/a.txt", "hello\n");
    s.dir.Write("top/z.txt", "world\n");
    s.dir.Write("top/sub/s.txt", "hello\n");
    const std::string top = s.dir / "top";
    const std::size_t topNode = JobSetup::AddFolderNode(s.tree, top);
    s.tree.Append(topNode, "a.txt", JobSetup::FileNode(top, "a.txt"));
    const std::size_t subNode = JobSetup::AddFolderNode(s.tree, top + "/sub", topNode);
    s.tree.Append(subNode, "s.txt", JobSetup::FileNode(top + "/sub", "s.txt"));
    s.tree.Append(topNode, "z.txt", JobSetup::FileNode(top, "z.txt"));
    s.State().Checksums.Layout = ChecksumLayout::Sfv;
    s.State().Flags.Family = ListFamily::Sfv;
    s.engine.Choices.Task = ToolsTask::Create;
    s.engine.Choices.Naming = FileNaming::AfterFolder;
}

// PrepareMultiCreate's tree with an old checksum file in each folder, for the create to replace.
void PrepareMultiCreateOverOldFiles(JobSetup& s)
{
    PrepareMultiCreate(s);
    s.dir.Write("top/top.sfv", "old\r\n");
    s.dir.Write("top/sub/sub.sfv", "old\r\n");
}

// Each old file of PrepareMultiCreateOverOldFiles is either replaced by its folder's whole new
// list or left as it was, and nothing written aside stays behind.
void ExpectReplacedOrKept(JobSetup& s, bool topReplaced, bool subReplaced)
{
    const std::string top = ReadFileText(s.dir / "top/top.sfv");
    const std::string sub = ReadFileText(s.dir / "top/sub/sub.sfv");
    EXPECT_EQ(top != "old\r\n", topReplaced) << top;
    EXPECT_EQ(sub != "old\r\n", subReplaced) << sub;
    if (topReplaced) {
        EXPECT_TRUE(top.ends_with(std::string("a.txt ") + kCrcHello + "\r\nz.txt " + kCrcWorld + "\r\n")) << top;
    }
    if (subReplaced) {
        EXPECT_TRUE(sub.ends_with(std::string("s.txt ") + kCrcHello + "\r\n")) << sub;
    }
    EXPECT_EQ(JobSetup::FilesWrittenAside(s.dir / "top"), std::vector<std::string>());
}

TEST(MultiJob, CreateGoesOnWithAFolderStartedInThisRun)
{
    for (const ExistingFile ifExists : {ExistingFile::Ask, ExistingFile::Replace}) {
        SCOPED_TRACE(static_cast<int>(ifExists));
        JobSetup s;
        PrepareMultiCreate(s);
        s.engine.Choices.IfExists = ifExists;
        s.engine.RunMultiJob(s.tree);
        EXPECT_TRUE(ReadFileText(s.dir / "top/top.sfv")
                        .ends_with(std::string("a.txt ") + kCrcHello + "\r\nz.txt " + kCrcWorld + "\r\n"));
        EXPECT_TRUE(ReadFileText(s.dir / "top/sub/sub.sfv").ends_with(std::string("s.txt ") + kCrcHello + "\r\n"));
        EXPECT_TRUE(s.view.Waits.empty());
        EXPECT_EQ(s.State().Counters.Good, 3);
    }
}

TEST(MultiJob, CreateAnswersOnAnExistingFile)
{
    struct Case {
        ReplaceAnswer answer;
        bool topWritten;
        bool subWritten;
        JobPhase lastPhase;
    };
    for (const Case& c : {Case{ReplaceAnswer::GoOn, true, true, JobPhase::Finished},
                          Case{ReplaceAnswer::Cancel, false, true, JobPhase::Finished},
                          Case{ReplaceAnswer::Stop, false, false, JobPhase::ToolsJobStopped}}) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        JobSetup s;
        PrepareMultiCreate(s);
        s.dir.Write("top/top.sfv", "old\r\n");
        s.view.ReplaceAnswers = {c.answer};
        s.engine.RunMultiJob(s.tree);
        EXPECT_EQ(ReadFileText(s.dir / "top/top.sfv") != "old\r\n", c.topWritten);
        EXPECT_EQ(JobSetup::Has(s.dir / "top/sub/sub.sfv"), c.subWritten);
        EXPECT_EQ(s.view.Phases.back(), c.lastPhase);
        EXPECT_EQ(s.view.Waits.size(), 1u);
    }
}

TEST(MultiJob, Md5V4OverwriteStopsWhenTheOldFileCannotGo)
{
    JobSetup s;
    PrepareMultiCreate(s);
    std::filesystem::create_directories(s.dir / "top/md5sum.txt/keep"); // unlink fails on it
    s.State().Checksums.Layout = ChecksumLayout::Md5Tree;
    s.State().Flags.Family = ListFamily::Digest;
    s.State().Flags.MD5V4DestinationFolder = s.dir / "top/";
    s.engine.Choices.Layout = ChecksumLayout::Md5Tree;
    s.engine.Choices.IfExists = ExistingFile::Replace;
    s.engine.Choices.TreeFileFolder = s.dir / "top/";
    s.engine.Choices.TreeFileName = "md5sum.txt";
    s.engine.RunMultiJob(s.tree);
    EXPECT_EQ(s.view.Phases.back(), JobPhase::ToolsJobStopped);
    EXPECT_TRUE(s.view.Outcomes.empty());
    EXPECT_TRUE(std::filesystem::is_directory(s.dir / "top/md5sum.txt/keep"));
}

TEST(MultiJob, ResultTellsWhetherTheJobRanToItsEnd)
{
    struct Case {
        ReplaceAnswer answer; // to the question on the existing top.sfv
        JobEnd end;
    };
    for (const Case& c : {Case{ReplaceAnswer::GoOn, JobEnd::Completed}, Case{ReplaceAnswer::Cancel, JobEnd::Completed},
                          Case{ReplaceAnswer::Stop, JobEnd::Stopped}}) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        JobSetup s;
        PrepareMultiCreate(s);
        s.dir.Write("top/top.sfv", "old\r\n");
        s.view.ReplaceAnswers = {c.answer};
        EXPECT_EQ(s.engine.RunMultiJob(s.tree).End, c.end);
    }
    // The one file of the fourth MD5 layout that cannot be replaced: the job never starts.
    JobSetup s;
    PrepareMultiCreate(s);
    std::filesystem::create_directories(s.dir / "top/md5sum.txt/keep");
    s.State().Checksums.Layout = ChecksumLayout::Md5Tree;
    s.State().Flags.Family = ListFamily::Digest;
    s.engine.Choices.IfExists = ExistingFile::Replace;
    s.engine.Choices.TreeFileFolder = s.dir / "top/";
    s.engine.Choices.TreeFileName = "md5sum.txt";
    const JobResult result = s.engine.RunMultiJob(s.tree);
    EXPECT_EQ(result.End, JobEnd::NotStarted);
    EXPECT_EQ(result.Reason, JobNotStartedReason::ChecksumFileKept);
}

// Nothing chosen is no task, whichever: no page, no log, no summary that claims a success.
TEST(MultiJob, AnEmptyTreeStartsNothing)
{
    for (const ToolsTask task :
         {ToolsTask::Verify, ToolsTask::Create, ToolsTask::TimerVerify, ToolsTask::MissingFiles}) {
        SCOPED_TRACE(static_cast<int>(task));
        JobSetup s;
        s.engine.Choices.Task = task;
        const JobResult result = s.engine.RunMultiJob(s.tree);
        EXPECT_EQ(result.End, JobEnd::NotStarted);
        EXPECT_EQ(result.Reason, JobNotStartedReason::NothingSelected);
        EXPECT_TRUE(s.view.Phases.empty());
        EXPECT_TRUE(s.view.Summaries.empty());
        EXPECT_TRUE(s.app.Log.Lines.empty());
    }
}

TEST(MultiJob, Md5V4WritesOneFileWithPaths)
{
    JobSetup s;
    PrepareMultiCreate(s);
    s.State().Checksums.Layout = ChecksumLayout::Md5Tree;
    s.State().Flags.Family = ListFamily::Digest;
    s.engine.FilesTree = &s.tree;
    s.engine.Choices.TreeFileName = "md5sum.txt";
    s.engine.Choices.CustomFileName = "md5sum.txt";
    s.engine.StartCreateJob();
    EXPECT_EQ(ReadFileText(s.dir / "top/md5sum.txt"),
              std::string(kMd5Hello) + "  ./a.txt\r\n" + kMd5Hello + "  ./sub/s.txt\r\n" + kMd5World + "  ./z.txt\r\n");
    EXPECT_FALSE(s.State().Flags.MultiMode);
}

TEST(MultiJob, MissingFileScanListsEachChecksumFileOnce)
{
    JobSetup s;
    s.dir.Write("a.txt", "hello\n");
    s.dir.Write("set.md5", std::string(kMd5Hello) + " a.txt\n" + kMd5World + " gone.txt\n");
    AddVerifyFolder(s, s.dir.Path(), "set.md5", {{"a.txt", kMd5Hello}, {"gone.txt", kMd5World}});
    s.engine.Choices.Task = ToolsTask::MissingFiles;
    s.engine.RunMultiJob(s.tree);
    EXPECT_EQ(s.view.Missing, (std::vector<std::string>{s.dir / "gone.txt"}));
    EXPECT_EQ(s.view.Phases.back(), JobPhase::MissingFilesListed);
    EXPECT_TRUE(s.view.Outcomes.empty());
}

TEST(MultiJob, TimerVerifyNeverAsksAndUsesTheTimerAction)
{
    JobSetup s;
    s.State().Flags.TimerMenuActive = true;
    s.app.Prog.Config.Set<BadFileAction>(Setting::TimerBadFileAction, BadFileAction::Rename);
    s.dir.Write("b.txt", "bad\n");
    s.dir.Write("set.md5", std::string(kMd5World) + " b.txt\n");
    AddVerifyFolder(s, s.dir.Path(), "set.md5", {{"b.txt", kMd5World}});
    s.engine.Choices.Task = ToolsTask::TimerVerify;
    s.engine.RunMultiJob(s.tree);
    EXPECT_TRUE(JobSetup::Has(s.dir / "b.txt.BAD"));
    EXPECT_TRUE(s.view.Waits.empty());
}

} // namespace

// Overwriting without a question writes each new file aside: a folder's file takes the old one's
// place when the folder is complete, and a job stopped before that leaves the old one whole.
TEST(MultiJob, OverwriteKeepsTheOldFileUntilItsFolderIsComplete)
{
    struct Case {
        const char* stopAt; // the entry whose reading is stopped; none: the job runs to its end
        bool topReplaced;
        bool subReplaced;
    };
    for (const Case& c : {Case{"", true, true}, Case{"s.txt", false, false}, Case{"z.txt", false, true}}) {
        SCOPED_TRACE(c.stopAt);
        JobSetup s;
        PrepareMultiCreateOverOldFiles(s);
        s.engine.Choices.IfExists = ExistingFile::Replace;
        s.view.OnProgress = [&](const JobProgressText& text) {
            if (text.FileName == c.stopAt) s.State().Flags.CancelRequested = true;
        };
        s.engine.RunMultiJob(s.tree);
        ExpectReplacedOrKept(s, c.topReplaced, c.subReplaced);
    }
}

// Replace chosen on the question does the same: the old file stays whole until its folder's new
// one is complete, whether the job is then cancelled, stopped on a later question, or ended by
// a read error.
TEST(MultiJob, ReplaceAnsweredKeepsTheOldFileUntilItsFolderIsComplete)
{
    struct Case {
        const char* name;
        const char* cancelAt;    // the entry whose reading is cancelled
        const char* gone;        // a file deleted after the tree was made: its read error is answered Cancel
        ReplaceAnswer subAnswer; // on the subfolder's old file
        bool topReplaced;
        bool subReplaced;
    };
    const ReplaceAnswer replace = ReplaceAnswer::GoOn;
    for (const Case& c : {Case{"to the end", "", "", replace, true, true},
                          Case{"cancelled in the subfolder", "s.txt", "", replace, false, false},
                          Case{"cancelled after the subfolder", "z.txt", "", replace, false, true},
                          Case{"stopped on the second question", "", "", ReplaceAnswer::Stop, false, false},
                          Case{"a read error", "", "z.txt", replace, false, true}}) {
        SCOPED_TRACE(c.name);
        JobSetup s;
        PrepareMultiCreateOverOldFiles(s);
        s.engine.Choices.IfExists = ExistingFile::Ask;
        if (*c.gone) std::filesystem::remove(s.dir / (std::string("top/") + c.gone));
        s.view.ReplaceAnswers = {ReplaceAnswer::GoOn, c.subAnswer};
        s.view.OnProgress = [&](const JobProgressText& text) {
            if (text.FileName == c.cancelAt) PressScanCancel(s.State());
        };
        const JobResult result = s.engine.RunMultiJob(s.tree);
        EXPECT_EQ(result.End, c.topReplaced ? JobEnd::Completed : JobEnd::Stopped);
        ExpectReplacedOrKept(s, c.topReplaced, c.subReplaced);
        // The log names the files as they are called once in place.
        EXPECT_TRUE(s.Logged("Filename for new checksumfile : top.sfv"));
        EXPECT_FALSE(s.Logged(".tmp-"));
    }
}

// The selection check flags what the task cannot work on: a folder that may not be written
// matters to a create only, a checksum file that cannot be read to a verify only.
TEST(MultiJob, PermissionCheckFlagsWhatTheTaskCannotWorkOn)
{
    struct Case {
        const char* name;
        bool folder, readable, writable, enterable, listReadable;
        PermissionProblem create, verify;
    };
    using P = PermissionProblem;
    for (const Case& c : {
             Case{"a folder of every right", true, true, true, true, true, P::None, P::None},
             Case{"a read-only folder", true, true, false, true, true, P::NotWritable, P::None},
             Case{"an unreadable folder", true, false, true, true, true, P::NotReadable, P::NotReadable},
             Case{"a folder not to be entered", true, true, true, false, true, P::NotAccessible, P::NotAccessible},
             Case{"an unreadable checksum file", false, true, true, true, false, P::None, P::ChecksumFileNotReadable},
         }) {
        SCOPED_TRACE(c.name);
        JobEntry record;
        record.IsFolder = c.folder;
        record.Readable = c.readable;
        record.Writable = c.writable;
        record.Enterable = c.enterable;
        record.ChecksumFileReadable = c.listReadable;
        JobFlags create;
        create.Kind = JobKind::Create;
        JobFlags verify;
        verify.Kind = JobKind::Verify;
        EXPECT_EQ(NodePermissionProblem(record, create), c.create);
        EXPECT_EQ(NodePermissionProblem(record, verify), c.verify);
    }
}
