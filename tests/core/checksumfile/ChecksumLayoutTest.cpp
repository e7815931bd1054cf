/*
 * Tests the functions that read and write checksum list lines. RecognizeLayout picks one layout
 * from all the lines, and rewrites them for the dashed layout. EntryName and EntryChecksum take
 * the fields from one line under a given layout, and CollectSfvComments finds the SFV comment
 * block and where entries begin. ComposeEntryLine, SfvHeaderLines and CheckEntryName cover
 * writing. The round-trip tests feed composed lines back through recognition and reading, so the
 * writer and reader must agree. Each case carries a reason or its line into the failure message.
 */
#include "checksumfile/ChecksumLayout.h"
#include "checksumfile/ChecksumLine.h"
#include "checksumfile/ChecksumTextFile.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// 32 hex digits, the length of an MD5 digest; kDashed holds the same digits in eight groups of
// four joined by seven dashes.
const std::string kDigest = "3A9D2B8FC7E75FA441EF46B11DDDCBEC";
const std::string kDashed = "3A9D-2B8F-C7E7-5FA4-41EF-46B1-1DDD-CBEC";

} // namespace

// Each case pins one rule of recognition. A 32-digit digest wins over a name ending in eight hex
// digits, and eight hex digits with no name match nothing. Mixed V1 and V2 lines fall back to
// Md5Plain. A line that breaks the pattern does not stop the layout that fits the other lines.
TEST(ChecksumLayout, RecognitionInItsOrder)
{
    struct Case {
        const char* why;
        std::vector<std::string> lines;
        ChecksumLayout expected;
    } const cases[] = {
        {"plain MD5", {kDigest + " ecs12r_de_cd1.iso"}, ChecksumLayout::Md5Plain},
        {"star before the name", {kDigest + " *ecs12r_de_cd1.iso"}, ChecksumLayout::Md5Binary},
        {"dashed digest", {kDashed + " ecs12r_de_cd1.iso"}, ChecksumLayout::Md5Dashed},
        {"relative path", {kDigest + "  ./sub/a.iso"}, ChecksumLayout::Md5Tree},
        {"backslash path", {kDigest + "  .\\sub\\a.iso"}, ChecksumLayout::Md5Tree},
        {"SFV entry", {"a.rar 0A1B2C3D"}, ChecksumLayout::Sfv},
        {"SFV comment marker first", {"", ";!SFV_COMMENT_START", "x"}, ChecksumLayout::Sfv},
        {"8 hex digits alone name nothing", {"DEADBEEF"}, ChecksumLayout::None},
        {"a digest decides MD5 over a name ending in a CRC", {kDigest + " name_0A1B2C3D"}, ChecksumLayout::Md5Plain},
        {"names that look like checksums",
         {kDigest + " 1", kDigest + " cafe", kDigest + " 2023"},
         ChecksumLayout::Md5Plain},
        {"name of 8 hex digits after a blank", {kDigest + " DEADBEEF"}, ChecksumLayout::Md5Plain},
        {"every line decides, not the first", {kDigest + " a", kDigest + " *b"}, ChecksumLayout::Md5Plain},
        {"md5sum's escaped name is no path",
         {"\\" + kDigest + "  back\\\\slash", kDigest + "  a"},
         ChecksumLayout::Md5Plain},
        {"escaped name with a real path", {"\\" + kDigest + "  sub/new\\nline"}, ChecksumLayout::Md5Tree},
        {"SFV with names of hex digits", {"cafe 0A1B2C3D", "2023 0A1B2C3D"}, ChecksumLayout::Sfv},
        {"a broken line leaves the layout that fits the rest", {"a 0A1B2C3D", "b 0A1B2C3G"}, ChecksumLayout::Sfv},
        {"comment first, later V2 line", {"# made by hand", kDigest + " *a.iso"}, ChecksumLayout::Md5Binary},
        {"comment first, later V4 line", {"# made by hand", kDigest + "  ./a.iso"}, ChecksumLayout::Md5Tree},
        {"comment first, later V1 line", {"# made by hand", kDigest + " a.iso"}, ChecksumLayout::Md5Plain},
        {"comment first, later V3 line", {"# made by hand", kDashed + " a.iso"}, ChecksumLayout::Md5Dashed},
        {"nine hex digits are no CRC", {"name 0A1B2C3D4"}, ChecksumLayout::None},
        {"only comments and blanks", {"; nothing", "", "# here"}, ChecksumLayout::None},
        {"no lines", {}, ChecksumLayout::None},
    };
    for (const Case& c : cases) {
        // RecognizeLayout takes its lines by non-const reference because it may rewrite them, so
        // each case works on a copy.
        std::vector<std::string> lines = c.lines;
        EXPECT_EQ(RecognizeLayout(lines), c.expected) << c.why;
    }
}

TEST(ChecksumLayout, DashedLayoutReadsLikePlainAfterItsDashesGo)
{
    // Characters 5, 10, ..., 35 of every line go, whatever they are.
    std::vector<std::string> lines{kDashed + " ecs12r_de_cd1.iso", "0123x5678x", "short"};
    ASSERT_EQ(RecognizeLayout(lines), ChecksumLayout::Md5Dashed);
    EXPECT_EQ(lines[0], kDigest + " ecs12r_de_cd1.iso");
    // Traced through the removal of characters 5, 10, ...: "0123x5678x" loses both x's at
    // positions 5 and 10, giving "01235678"; "short" loses its fifth character, giving "shor".
    EXPECT_EQ(lines[1], "01235678");
    EXPECT_EQ(lines[2], "shor");
    // After the rewrite, the dashed layout reads names and checksums exactly as the plain one
    // does.
    EXPECT_EQ(EntryName(ChecksumLayout::Md5Dashed, lines[0]), "ecs12r_de_cd1.iso");
    EXPECT_EQ(EntryChecksum(ChecksumLayout::Md5Dashed, lines[0]), kDigest);
}

TEST(ChecksumLayout, EntryNamesAndChecksums)
{
    // 291 characters, longer than a 255-byte file name, to show that no length limit cuts the
    // name.
    const std::string longName(291, 'n');
    struct Case {
        ChecksumLayout type;
        std::string line;
        std::string name;
        std::string checksum;
    } const cases[] = {
        {ChecksumLayout::Sfv, "a.rar 0a1b2c3d", "a.rar", "0a1b2c3d"},
        {ChecksumLayout::Sfv, "a.rar  0A1B2C3D", "a.rar ", "0A1B2C3D"}, // names are not trimmed
        {ChecksumLayout::Sfv, " 0A1B2C3D", "", "0A1B2C3D"},
        {ChecksumLayout::Sfv, "ABCDE", "", "ABCDE"},
        {ChecksumLayout::Sfv, longName + " 0A1B2C3D", longName, "0A1B2C3D"},
        {ChecksumLayout::Md5Plain, kDigest + " a.iso", "a.iso", kDigest},
        {ChecksumLayout::Md5Plain, kDigest + "  a.iso", "a.iso", kDigest}, // md5sum's text layout
        {ChecksumLayout::Md5Plain, kDigest + "   a.iso", " a.iso", kDigest},
        {ChecksumLayout::Md5Binary, kDigest + " *a b.iso", "a b.iso", kDigest},
        {ChecksumLayout::Md5Tree, kDigest + "  ./sub/a.iso", "./sub/a.iso", kDigest},
        {ChecksumLayout::Md5Tree, kDigest + " *sub/a.iso", "./sub/a.iso", kDigest},
        {ChecksumLayout::Md5Tree, kDigest + "  .\\sub\\a.iso", "./.\\sub\\a.iso", kDigest},
        {ChecksumLayout::Md5Plain, kDigest + " *a.iso", "a.iso", kDigest}, // md5sum's binary layout
        {ChecksumLayout::Md5Plain, "\\" + kDigest + "  back\\\\slash", "back\\slash", kDigest},
        {ChecksumLayout::Md5Plain, "\\" + kDigest + "  new\\nline\\r", "new\nline\r", kDigest},
        {ChecksumLayout::Md5Tree, "\\" + kDigest + "  ./sub/x\\\\y", "./sub/x\\y", kDigest},
        {ChecksumLayout::Md5Tree, kDigest + "  /x/ok", "/x/ok", kDigest},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EntryName(c.type, c.line), c.name) << c.line;
        EXPECT_EQ(EntryChecksum(c.type, c.line), c.checksum) << c.line;
    }
}

TEST(ChecksumLayout, EntryLines)
{
    // Only lines of two or more characters count as entries, and a leading ';' or '#' marks a
    // comment. "ab" passes, so no checksum shape is required here.
    for (const char* line : {"a.rar 0A1B2C3D", "ab"}) EXPECT_TRUE(IsEntryLine(line)) << line;
    for (const char* line : {"", "a", "; a.rar 0A1B2C3D", "# a.rar 0A1B2C3D"}) EXPECT_FALSE(IsEntryLine(line)) << line;
}

TEST(ChecksumLayout, SfvCommentBlock)
{
    // StartLine is the index of the closing marker: 4 in the first case and 3 in the second.
    // Without a closing marker it is the line count, 3, so every line after the start marker
    // becomes a comment and no entry is left. An empty block, or a start marker on the last line,
    // gives 0 and no comments.
    struct Case {
        const char* why;
        std::vector<std::string> lines;
        std::vector<std::string> comments;
        std::size_t startLine;
    } const cases[] = {
        {"block",
         {"; head", ";!SFV_COMMENT_START", "first", "; second", ";!SFV_COMMENT_END", "a 0A1B2C3D"},
         {"first", "; second"},
         4},
        {"entries above the block are lost", {"a 0A1B2C3D", ";!SFV_COMMENT_START", "c", ";!SFV_COMMENT_END"}, {"c"}, 3},
        {"no closing marker: no entries", {";!SFV_COMMENT_START", "c", "a 0A1B2C3D"}, {"c", "a 0A1B2C3D"}, 3},
        {"empty block: entries from the top", {"a 0A1B2C3D", ";!SFV_COMMENT_START", ";!SFV_COMMENT_END"}, {}, 0},
        {"marker on the last line is no block", {"a 0A1B2C3D", ";!SFV_COMMENT_START"}, {}, 0},
        {"no block", {"a 0A1B2C3D"}, {}, 0},
    };
    for (const Case& c : cases) {
        const SfvComments result = CollectSfvComments(c.lines);
        EXPECT_EQ(result.Comments, c.comments) << c.why;
        // HasComment follows whether any comment line was collected, so an empty block counts as
        // having none.
        EXPECT_EQ(result.HasComment, !c.comments.empty()) << c.why;
        EXPECT_EQ(result.StartLine, c.startLine) << c.why;
    }
}

TEST(ChecksumLine, ComposedLinesReadBackTheSame)
{
    // Composing writes the given checksum as it is. Md5Tree cuts the folder off the full name and
    // writes "./" before the rest. Names starting with a blank or a star still read back
    // unchanged: " lead" yields three blanks after the digest, "*star" two blanks then the star,
    // and binary "**star".
    struct Case {
        ChecksumLayout type;
        std::string name;
        std::string folder;
        std::string line;
        std::string readName;
    } const cases[] = {
        {ChecksumLayout::Sfv, "a b.rar", "", "a b.rar 0A1B2C3D", "a b.rar"},
        {ChecksumLayout::Md5Plain, "a.iso", "", kDigest + "  a.iso", "a.iso"},
        {ChecksumLayout::Md5Binary, "a.iso", "", kDigest + " *a.iso", "a.iso"},
        {ChecksumLayout::Md5Dashed, "a.iso", "", kDashed + " a.iso", "a.iso"},
        {ChecksumLayout::Md5Tree, "/data/iso/sub/a.iso", "/data/iso/", kDigest + "  ./sub/a.iso", "./sub/a.iso"},
        {ChecksumLayout::Md5Tree, "/data/iso/a.iso", "/data/iso/", kDigest + "  ./a.iso", "./a.iso"},
        {ChecksumLayout::Md5Plain, " lead", "", kDigest + "   lead", " lead"},
        {ChecksumLayout::Md5Plain, "*star", "", kDigest + "  *star", "*star"},
        {ChecksumLayout::Md5Binary, "*star", "", kDigest + " **star", "*star"},
        {ChecksumLayout::Md5Dashed, " lead", "", kDashed + "  lead", " lead"},
        {ChecksumLayout::Sfv, " lead", "", " lead 0A1B2C3D", " lead"},
    };
    for (const Case& c : cases) {
        // SFV lines carry an 8-digit CRC and every MD5 layout a 32-digit digest, so the checksum
        // is chosen by layout.
        const std::string checksum = c.type == ChecksumLayout::Sfv ? "0A1B2C3D" : kDigest;
        const std::string line = ComposeEntryLine(c.type, checksum, c.name, c.folder);
        EXPECT_EQ(line, c.line);
        std::vector<std::string> lines{line};
        ASSERT_EQ(RecognizeLayout(lines), c.type) << line;
        EXPECT_EQ(EntryName(c.type, lines[0]), c.readName) << line;
        EXPECT_EQ(EntryChecksum(c.type, lines[0]), checksum) << line;
    }
}

TEST(ChecksumLine, SfvHeaderAndCommentBlock)
{
    // With the flag false, the given comment lines are dropped and only the generated line and a
    // lone ";" remain. With it true, they are wrapped in the start and end markers as given, a
    // leading "; " included.
    EXPECT_EQ(SfvHeaderLines("05.03.2012", "09:04:07", false, {"ignored"}),
              (std::vector<std::string>{"; Generated by Quorvane 2.2 on 05.03.2012 at 09:04:07", ";"}));
    EXPECT_EQ(SfvHeaderLines("05.03.2012", "09:04:07", true, {"first", "; second"}),
              (std::vector<std::string>{"; Generated by Quorvane 2.2 on 05.03.2012 at 09:04:07", ";",
                                        ";!SFV_COMMENT_START", "first", "; second", ";!SFV_COMMENT_END"}));
}

TEST(ChecksumLine, NamesALayoutCannotHold)
{
    using enum EntryNameProblem;
    // The order here is the column order of each case's problems array.
    const std::array<ChecksumLayout, 5> layouts{ChecksumLayout::Sfv, ChecksumLayout::Md5Plain,
                                                ChecksumLayout::Md5Binary, ChecksumLayout::Md5Dashed,
                                                ChecksumLayout::Md5Tree};
    const std::string folder = "/data/"; // the fourth layout's destination; its names are full paths
    struct Case {
        std::string name;
        std::array<EntryNameProblem, 5> problems; // SFV, MD5 V1 to V4
    } const cases[] = {
        {"a b.rar", {None, None, None, None, None}},
        {"tab\tand\fform feed", {None, None, None, None, None}},
        {"x\ny", {LineBreak, LineBreak, LineBreak, LineBreak, LineBreak}},
        {"x\ry", {LineBreak, LineBreak, LineBreak, LineBreak, LineBreak}},
        {"sub\n/y", {LineBreak, LineBreak, LineBreak, LineBreak, LineBreak}},
        {"x\x1Ay", {ControlByte, ControlByte, ControlByte, ControlByte, ControlByte}},
        {"x\x1By", {ControlByte, ControlByte, ControlByte, ControlByte, ControlByte}},
        {";c.rar", {CommentMark, None, None, None, None}},
        {"#c.rar", {CommentMark, None, None, None, None}},
        {"c;#*.rar", {None, None, None, None, None}},
        {"*a.iso", {None, None, None, None, None}},
        {" lead", {None, None, None, None, None}},
        {"back\\slash", {None, None, None, None, None}},
    };
    // Line breaks and the two control bytes are refused in every layout. A leading ';' or '#' is
    // refused only for SFV, and nowhere else in the name, as "c;#*.rar" shows.
    for (const Case& c : cases) {
        for (std::size_t i = 0; i < layouts.size(); ++i) {
            const ChecksumLayout type = layouts[i];
            SCOPED_TRACE(LayoutName(type) + " " + c.name);
            // Md5Tree takes full paths under the folder and writes them relative, so its reading
            // gives "./" plus the case name.
            const std::string name = type == ChecksumLayout::Md5Tree ? folder + c.name : c.name;
            EXPECT_EQ(CheckEntryName(type, name, folder), c.problems[i]);
            // Refused names are not composed, because no line could hold them.
            if (c.problems[i] != None) continue;
            // What the check lets through is one line that reads back as the same entry.
            std::vector<std::string> lines = SplitTextLines(
                ComposeEntryLine(type, type == ChecksumLayout::Sfv ? "0A1B2C3D" : kDigest, name, folder) + "\r\n");
            // Splitting the composed line plus CRLF must give exactly one line; tab and form feed
            // in a name pass this.
            ASSERT_EQ(lines.size(), 1u);
            ASSERT_TRUE(IsEntryLine(lines[0]));
            ASSERT_EQ(RecognizeLayout(lines), type);
            EXPECT_EQ(EntryName(type, lines[0]), type == ChecksumLayout::Md5Tree ? "./" + c.name : c.name);
        }
    }
    // The destination's own part of the path is not written.
    EXPECT_EQ(CheckEntryName(ChecksumLayout::Md5Tree, "/da\nta/a.iso", "/da\nta/"), None);
    // Only that the line-break problem has a non-empty message is checked.
    EXPECT_FALSE(EntryNameProblemText(LineBreak).empty());
}
