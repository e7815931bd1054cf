/*
 * Checks that MarkTreeNodes sets a node's state picture, image and selected image from its record
 * and counts folders in the run counters. Each MarkCase row marks a one-node tree twice, first
 * with the write-permission setting as TestProgram leaves it and then switched on, and compares
 * the state picture after each pass. In the rows, the setting changes the result only for a
 * readable, unwritable file. A missing file is marked missing whatever its other flags.
 */
#include "files/FileKind.h"
#include "scanning/TreeMarks.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace {

// Holds the expected state picture for both passes. Folder rows vary the flags, and file rows keep
// Enterable off.
struct MarkCase {
    bool Folder;
    bool Readable;
    bool Writable;
    bool Enterable;
    bool Missing;
    int StateWithoutWriteMark; // CheckBoxAllowDisplayWritePermission off
    int StateWithWriteMark;    // on
};

void PrintTo(const MarkCase& c, std::ostream* out)
{
    *out << (c.Folder ? "folder" : "file") << (c.Readable ? " r" : " -") << (c.Writable ? "w" : "-")
         << (c.Enterable ? "x" : "-") << (c.Missing ? " missing" : "");
}

class TreeMarks : public ::testing::TestWithParam<MarkCase> {};

TEST_P(TreeMarks, StateImageFollowsTheRecord)
{
    const MarkCase& c = GetParam();
    TestProgram app;
    JobTree tree;
    auto record = std::make_unique<JobEntry>();
    record->IsFolder = c.Folder;
    // File rows expect the video kind picture, so the file gets an .avi name. Folders always
    // expect the folder pictures.
    record->Name = c.Folder ? "/some/folder" : "movie.avi";
    record->Readable = c.Readable;
    record->Writable = c.Writable;
    record->Enterable = c.Enterable;
    record->FileMissing = c.Missing;
    tree.Append(JobTree::NoParent, "node", std::move(record));

    MarkTreeNodes(app.Prog, tree);
    EXPECT_EQ(tree[0].StateIndex, c.StateWithoutWriteMark);
    EXPECT_EQ(tree[0].ImageIndex, c.Folder ? kImageClosedFolder : kKindVideo);
    EXPECT_EQ(SelectedImageIndex(tree[0]), c.Folder ? kImageOpenFolder : kKindVideo);
    // Exactly one folder node gives a TotalDirs of 1, and a file leaves it at 0.
    EXPECT_EQ(app.Prog.Run.Counters.TotalDirs, c.Folder ? 1 : 0);

    app.Prog.Config.Set<bool>(Setting::ShowWritePermission, true);
    // Marking again must recount rather than add, so TotalDirs stays 1 for a folder and does not
    // become 2.
    MarkTreeNodes(app.Prog, tree);
    EXPECT_EQ(tree[0].StateIndex, c.StateWithWriteMark);
    EXPECT_EQ(app.Prog.Run.Counters.TotalDirs, c.Folder ? 1 : 0) << "counted afresh";
}

// A folder is locked whenever it cannot be entered, even if readable and writable. Missing only
// read or only write gives kStateNoReadOrWrite.
INSTANTIATE_TEST_SUITE_P(Records, TreeMarks,
                         ::testing::Values(
                             // folder: Folder, Readable, Writable, Enterable, Missing
                             MarkCase{true, true, true, true, false, kNoStateImage, kNoStateImage},
                             MarkCase{true, false, true, true, false, kStateNoReadOrWrite, kStateNoReadOrWrite},
                             MarkCase{true, true, false, true, false, kStateNoReadOrWrite, kStateNoReadOrWrite},
                             MarkCase{true, true, true, false, false, kStateLocked, kStateLocked},
                             MarkCase{true, false, false, false, false, kStateLocked, kStateLocked},
                             // files
                             MarkCase{false, true, true, false, false, kNoStateImage, kNoStateImage},
                             MarkCase{false, true, false, false, false, kNoStateImage, kStateNoReadOrWrite},
                             MarkCase{false, false, true, false, false, kStateNoReadOrWrite, kStateNoReadOrWrite},
                             MarkCase{false, false, false, false, false, kStateLocked, kStateLocked},
                             MarkCase{false, false, false, false, true, kStateMissing, kStateMissing},
                             MarkCase{false, true, true, false, true, kStateMissing, kStateMissing}));

} // namespace
