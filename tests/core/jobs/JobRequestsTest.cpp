/*
 * Drives JobEngine::Run with ToolsRequest and VerifyRequest values and checks what each leaves
 * behind: the engine's choices, the shared RunState checksum list and flags, the reason a job did
 * not start, and the phases the scripted view recorded. Every case builds its own JobSetup, so no
 * state carries over from one row to the next.
 */
#include "JobSetup.h"

#include <optional>

namespace {

// The checksum given for a.txt in the well-formed SFV line.
constexpr const char* kCrcHello = "363A3020";

// A Tools create sets the engine's choices and the checksum list up as it asks; an empty tree
// then starts nothing, so what the request left is all there is to see.
TEST(JobRequests, AToolsCreateSetsUpWhatItWrites)
{
    struct Case {
        ChecksumLayout layout;
        HashKind digest;
        ListFamily family;
        const char* treeFolder; // what the fourth MD5 layout's file is written into
    };
    // Each row pairs a layout with the digest and list family the state must end up with. Only the
    // Md5Tree row carries a tree folder; the others expect it empty.
    for (const Case& c : {Case{ChecksumLayout::Sfv, HashKind::Md5, ListFamily::Sfv, ""},
                          Case{ChecksumLayout::Md5Binary, HashKind::Md5, ListFamily::Digest, ""},
                          Case{ChecksumLayout::DigestTagged, HashKind::Sha256, ListFamily::Digest, ""},
                          Case{ChecksumLayout::Md5Tree, HashKind::Md5, ListFamily::Digest, "/top/"}}) {
        SCOPED_TRACE(static_cast<int>(c.layout));
        JobSetup s;
        ToolsCreate create;
        // Designated initializers must follow the struct's member order, and members left out are
        // value-initialized.
        create.File = {.Layout = c.layout,
                       .Naming = FileNaming::Custom,
                       .CustomFileName = "list",
                       .TreeFileFolder = c.treeFolder,
                       .TreeFileName = "md5sum.txt"};
        create.Digest = c.digest;
        create.IfExists = ExistingFile::Replace;
        ToolsRequest request;
        request.Tree = &s.tree;
        request.Task = ToolsTask::Create;
        request.Create = create;
        // The tree is empty, so Run reports NothingSelected, and everything checked afterwards was
        // set up by the request alone.
        EXPECT_EQ(s.engine.Run(request).Reason, JobNotStartedReason::NothingSelected);
        const JobChoices& choices = s.engine.Choices;
        EXPECT_EQ(choices.Task, ToolsTask::Create);
        EXPECT_EQ(choices.Layout, c.layout);
        EXPECT_EQ(choices.Naming, FileNaming::Custom);
        EXPECT_EQ(choices.CustomFileName, "list");
        EXPECT_EQ(choices.IfExists, ExistingFile::Replace);
        EXPECT_EQ(s.State().Checksums.Layout, c.layout);
        EXPECT_EQ(s.State().Checksums.Digest, c.digest);
        EXPECT_EQ(s.State().Flags.Family, c.family);
        EXPECT_EQ(s.State().Flags.MD5V4DestinationFolder, c.treeFolder);
    }
}

// Without create choices, or for another task, the choices stand as the create before left them.
TEST(JobRequests, AToolsRequestWithoutCreateChoicesKeepsTheEnginesChoices)
{
    // Create with no Create member, and Verify with an empty ToolsCreate, must both leave the
    // seeded choices and state untouched.
    for (const ToolsTask task : {ToolsTask::Create, ToolsTask::Verify}) {
        SCOPED_TRACE(static_cast<int>(task));
        JobSetup s;
        s.engine.Choices.Layout = ChecksumLayout::Md5Plain;
        s.engine.Choices.Naming = FileNaming::AfterFolder;
        s.State().Checksums.Layout = ChecksumLayout::Md5Plain;
        s.State().Flags.Family = ListFamily::Digest;
        ToolsRequest request;
        request.Tree = &s.tree;
        request.Task = task;
        if (task == ToolsTask::Verify) request.Create = ToolsCreate{};
        s.engine.Run(request);
        EXPECT_EQ(s.engine.Choices.Task, task);
        EXPECT_EQ(s.engine.Choices.Layout, ChecksumLayout::Md5Plain);
        EXPECT_EQ(s.engine.Choices.Naming, FileNaming::AfterFolder);
        EXPECT_EQ(s.State().Checksums.Layout, ChecksumLayout::Md5Plain);
        EXPECT_EQ(s.State().Flags.Family, ListFamily::Digest);
    }
}

// A verify that has nothing to check says why it did not start and shows no page.
TEST(JobRequests, AVerifyWithNothingToCheckSaysWhy)
{
    struct Case {
        const char* name;
        const char* list; // none: no checksum file
        bool ignoreMissing;
        JobEnd end;
        JobNotStartedReason reason;
    };
    // A well-formed SFV line for a.txt with a CRLF ending; a.txt is written in every case.
    const std::string good = std::string("a.txt ") + kCrcHello + "\r\n";
    // The rows cover no list file, a list of comment lines only, a single absent entry with and
    // without IgnoreMissing, and a present entry. Only ignoring the sole absent file gives
    // NothingToVerify; counting it lets the job complete.
    const Case cases[] = {
        {"no file", nullptr, false, JobEnd::NotStarted, JobNotStartedReason::ChecksumFileMissing},
        {"no entries", ";!SFV_COMMENT_START\nnothing yet\n;!SFV_COMMENT_END\n", false, JobEnd::NotStarted,
         JobNotStartedReason::NoEntries},
        {"every file absent", "gone.txt 363A3020\r\n", true, JobEnd::NotStarted, JobNotStartedReason::NothingToVerify},
        {"absent files counted", "gone.txt 363A3020\r\n", false, JobEnd::Completed, JobNotStartedReason::None},
        {"a file to check", good.c_str(), true, JobEnd::Completed, JobNotStartedReason::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JobSetup s;
        s.dir.Write("a.txt", "hello\n");
        if (c.list) s.dir.Write("set.sfv", c.list);
        VerifyRequest request;
        request.ChecksumFile = s.dir / "set.sfv";
        request.IgnoreMissing = c.ignoreMissing;
        const JobResult result = s.engine.Run(request);
        EXPECT_EQ(result.End, c.end);
        EXPECT_EQ(result.Reason, c.reason);
        // Phases are reported only by a job that started.
        EXPECT_EQ(s.view.Phases.empty(), c.end == JobEnd::NotStarted);
        // In every case the engine holds no tree pointer after Run.
        EXPECT_EQ(s.engine.FilesTree, nullptr);
    }
}

} // namespace
