/*
 * Checks the note text and state picture that DescribeNodePermission derives from a record's
 * folder, read, write, enter and missing flags. Each NoteCase row is copied onto a fresh JobEntry
 * and described with the default message texts and the row's write-permission switch, and both
 * outputs are compared with the row. The rows show that a folder lacking write access is reported
 * even with the switch off, while a readable file lacking it is reported only with the switch on.
 */
#include "scanning/NodePermissionNote.h"
#include "settings/MessageTexts.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// One table row holds the five record flags, the switch handed to DescribeNodePermission, and the
// expected note. An empty Text together with kNoStateImage means the record gets no note.
struct NoteCase {
    bool Folder;
    bool Readable;
    bool Writable;
    bool Enterable;
    bool Missing;
    bool ShowWritePermission;
    const char* Text;
    int Picture;
};

// gtest picks this overload up to name a failing row by its flags, so a readable, unwritable file
// with the switch on prints as "file r-- +write".
void PrintTo(const NoteCase& c, std::ostream* out)
{
    *out << (c.Folder ? "folder" : "file") << (c.Readable ? " r" : " -") << (c.Writable ? "w" : "-")
         << (c.Enterable ? "x" : "-") << (c.Missing ? " missing" : "") << (c.ShowWritePermission ? " +write" : "");
}

class NodePermission : public ::testing::TestWithParam<NoteCase> {};

TEST_P(NodePermission, TextAndPictureFollowTheRecord)
{
    const NoteCase& c = GetParam();
    MessageTexts texts;
    // The expected strings in the rows are the default texts, so those are loaded before
    // describing.
    texts.SetDefaultTexts();
    JobEntry record;
    record.IsFolder = c.Folder;
    record.Readable = c.Readable;
    record.Writable = c.Writable;
    record.Enterable = c.Enterable;
    record.FileMissing = c.Missing;
    const NodePermissionNote note = DescribeNodePermission(record, c.ShowWritePermission, texts);
    EXPECT_EQ(note.Text, c.Text);
    EXPECT_EQ(note.Picture, c.Picture);
}

// A folder that cannot be entered is locked even when it is readable and writable. Losing only
// read or only write gives kStateNoReadOrWrite, and losing both gives kStateLocked. File rows keep
// Enterable off.
INSTANTIATE_TEST_SUITE_P(Records, NodePermission,
                         ::testing::Values(
                             // Folder, Readable, Writable, Enterable, Missing, ShowWritePermission
                             NoteCase{true, true, true, false, false, false, "Directory access denied (No permission)",
                                      kStateLocked},
                             NoteCase{true, false, false, true, false, false,
                                      "Directory read and write access denied (No permission)", kStateLocked},
                             NoteCase{true, true, false, true, false, false,
                                      "Directory write access denied (No permission)", kStateNoReadOrWrite},
                             NoteCase{true, false, true, true, false, false,
                                      "Directory read access denied (No permission)", kStateNoReadOrWrite},
                             NoteCase{true, true, true, true, false, false, "", kNoStateImage},
                             // A missing file is neither readable nor writable: the missing note wins.
                             NoteCase{false, false, false, false, true, false, "Missing File", kStateMissing},
                             NoteCase{false, false, false, false, false, false,
                                      "File read and write access denied (No permission)", kStateLocked},
                             NoteCase{false, true, false, false, false, true,
                                      "File write access denied (No permission)", kStateNoReadOrWrite},
                             NoteCase{false, true, false, false, false, false, "", kNoStateImage},
                             NoteCase{false, false, true, false, false, false,
                                      "File read access denied (No permission)", kStateNoReadOrWrite},
                             NoteCase{false, true, true, false, false, true, "", kNoStateImage}));

} // namespace
