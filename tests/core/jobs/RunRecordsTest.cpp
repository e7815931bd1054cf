/*
 * Tests that a fresh Program starts with an empty RunState and a default JobEntry. It also tests
 * how ListPermissionProblems turns the folders and checksum files of a JobTree into name and
 * status rows, depending on the job kind. The permission tests build their tree with the Folder
 * helper and run one listing each for Create, for Verify and for default flags. The last test
 * checks that LoadPermissionStatusTexts resets some status texts on a Program built from a fresh
 * TestHost and leaves others as they were.
 */
#include "jobs/PermissionProblems.h"
#include "program/Program.h"
#include "program/RunState.h"
#include "support/TestHost.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(RunState, FreshProgramStartsClean)
{
    TestHost host;
    Program program(host);
    const RunState& run = program.Run;
    EXPECT_EQ(run.Flags.Kind, JobKind::None);
    EXPECT_FALSE(run.Flags.CancelRequested || run.Flags.CheckingInProgress || run.Flags.ShowHiddenEntries);
    EXPECT_EQ(run.Counters.Good + run.Counters.Bad + run.Counters.TotalBytes + run.Counters.TotalFiles, 0);
    EXPECT_TRUE(run.Checksums.FileName.empty() && run.Checksums.Checksum.empty());
    EXPECT_FALSE(run.Checksums.LastError);
    EXPECT_EQ(run.CurrentEntry, nullptr);
    EXPECT_FALSE(run.ReplaceDecision.Decided || run.DeleteDecision.Decided);
    EXPECT_EQ(run.LastFileFacts.DateText, "??.??.??");

    // In a default entry only ChecksumFileReadable is true, so every permission flag reads as
    // denied.
    const JobEntry node;
    EXPECT_TRUE(node.ChecksumFileReadable);
    EXPECT_FALSE(node.Readable || node.Writable || node.Enterable || node.FileMissing || node.IsFolder);
}

// Returns the entry as a unique_ptr so the caller can move it into JobTree::Append.
std::unique_ptr<JobEntry> Folder(const std::string& name, bool readable, bool writable, bool enterable)
{
    auto node = std::make_unique<JobEntry>();
    node->IsFolder = true;
    node->Name = name;
    node->Readable = readable;
    node->Writable = writable;
    node->Enterable = enterable;
    return node;
}

TEST(PermissionProblems, RowsPerTaskInNodeOrder)
{
    JobTree tree;
    // The top folder has every permission, so it gives no row in any of the three listings.
    const std::size_t top = tree.Append(JobTree::NoParent, "/top", Folder("/top", true, true, true));
    tree.Append(top, "/top/closed", Folder("/top/closed", false, false, false));
    auto checksumFile = std::make_unique<JobEntry>();
    checksumFile->Name = "list.sfv";
    checksumFile->Readable = true;
    checksumFile->ChecksumFileReadable = false;
    tree.Append(top, "list.sfv", std::move(checksumFile));
    tree.Append(top, "/top/ro", Folder("/top/ro", true, false, true));

    PermissionStatusTexts texts;
    JobFlags create;
    create.Kind = JobKind::Create;
    // Create yields, in append order, three rows for /top/closed (writeable, readable,
    // accessable), none for the checksum file and one for /top/ro.
    const auto created = ListPermissionProblems(tree, create, texts);
    ASSERT_EQ(created.size(), 4u);
    EXPECT_EQ(created[0].Name, "/top/closed");
    EXPECT_EQ(created[0].Status, "Not writeable");
    EXPECT_EQ(created[1].Status, "Not readable");
    EXPECT_EQ(created[2].Status, "Not accessable");
    EXPECT_EQ(created[3].Name, "/top/ro");
    EXPECT_EQ(created[3].Status, "Not writeable");

    JobFlags verify;
    verify.Kind = JobKind::Verify;
    texts.ChecksumFileNotReadable = "cannot read the list";
    // Verify drops the writeable check, so /top/ro gives no row; /top/closed gives its two rows in
    // the bracketed wording, and list.sfv takes the text set just above.
    const auto verified = ListPermissionProblems(tree, verify, texts);
    ASSERT_EQ(verified.size(), 3u);
    EXPECT_EQ(verified[0].Status, "(Not Readable)");
    EXPECT_EQ(verified[1].Status, "(Not Accessable)");
    EXPECT_EQ(verified[2].Name, "list.sfv");
    EXPECT_EQ(verified[2].Status, "cannot read the list");

    // Default flags have Kind None, as the first test shows, and yield no rows.
    EXPECT_TRUE(ListPermissionProblems(tree, JobFlags{}, texts).empty());
}

TEST(PermissionProblems, DefaultsWithoutLanguageFile)
{
    TestHost host;
    Program program(host);
    PermissionStatusTexts texts;
    texts.NotReadable = "old";
    texts.ChecksumFileNotReadable = "kept";
    // NotReadable is overwritten with its default while ChecksumFileNotReadable keeps the caller's
    // value.
    LoadPermissionStatusTexts(program.Lang, texts);
    EXPECT_EQ(texts.NotReadable, "Not readable");
    EXPECT_EQ(texts.ChecksumFileNotReadable, "kept");
}

} // namespace
