#include "checksumfile/ChecksumLayout.h"
#include "checksumfile/ChecksumLine.h"
#include "checksumfile/ChecksumTextFile.h"

#include <gtest/gtest.h>

#include <array>

namespace {

const std::string kDigest = "3A9D2B8FC7E75FA441EF46B11DDDCBEC";
const std::string kDashed = "3A9D-2B8F-C7E7-5FA4-41EF-46B1-1DDD-CBEC";

} // namespace

TEST(ChecksumLayout, RecognitionInItsOrder)
{
    struct Case {
        const char* why;
        std::vector<std::string> lines;
        std::uint8_t expected;
    } const cases[] = {
        {"plain MD5", {kDigest + " ecs12r_de_cd1.iso"}, kFileTypeMd5V1},
        {"star before the name", {kDigest + " *ecs12r_de_cd1.iso"}, kFileTypeMd5V2},
        {"dashed digest", {kDashed + " ecs12r_de_cd1.iso"}, kFileTypeMd5V3},
        {"relative path", {kDigest + "  ./sub/a.iso"}, kFileTypeMd5V4},
        {"backslash path", {kDigest + "  .\\sub\\a.iso"}, kFileTypeMd5V4},
        {"SFV entry", {"a.rar 0A1B2C3D"}, kFileTypeSfv},
        {"SFV comment marker first", {"", ";!SFV_COMMENT_START", "x"}, kFileTypeSfv},
        {"8 hex digits alone name nothing", {"DEADBEEF"}, kFileTypeNone},
        {"a digest decides MD5 over a name ending in a CRC", {kDigest + " name_0A1B2C3D"}, kFileTypeMd5V1},
        {"names that look like checksums", {kDigest + " 1", kDigest + " cafe", kDigest + " 2023"}, kFileTypeMd5V1},
        {"name of 8 hex digits after a blank", {kDigest + " DEADBEEF"}, kFileTypeMd5V1},
        {"every line decides, not the first", {kDigest + " a", kDigest + " *b"}, kFileTypeMd5V1},
        {"md5sum's escaped name is no path", {"\\" + kDigest + "  back\\\\slash", kDigest + "  a"}, kFileTypeMd5V1},
        {"escaped name with a real path", {"\\" + kDigest + "  sub/new\\nline"}, kFileTypeMd5V4},
        {"SFV with names of hex digits", {"cafe 0A1B2C3D", "2023 0A1B2C3D"}, kFileTypeSfv},
        {"a broken line leaves the layout that fits the rest", {"a 0A1B2C3D", "b 0A1B2C3G"}, kFileTypeSfv},
        {"comment first, later V2 line", {"# made by hand", kDigest + " *a.iso"}, kFileTypeMd5V2},
        {"comment first, later V4 line", {"# made by hand", kDigest + "  ./a.iso"}, kFileTypeMd5V4},
        {"comment first, later V1 line", {"# made by hand", kDigest + " a.iso"}, kFileTypeMd5V1},
        {"comment first, later V3 line", {"# made by hand", kDashed + " a.iso"}, kFileTypeMd5V3},
        {"nine hex digits are no CRC", {"name 0A1B2C3D4"}, kFileTypeNone},
        {"only comments and blanks", {"; nothing", "", "# here"}, kFileTypeNone},
        {"no lines", {}, kFileTypeNone},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = c.lines;
        EXPECT_EQ(RecognizeLayout(lines), c.expected) << c.why;
    }
}

TEST(ChecksumLayout, DashedLayoutReadsLikePlainAfterItsDashesGo)
{
    // Characters 5, 10, ..., 35 of every line go, whatever they are.
    std::vector<std::string> lines{kDashed + " ecs12r_de_cd1.iso", "0123x5678x", "short"};
    ASSERT_EQ(RecognizeLayout(lines), kFileTypeMd5V3);
    EXPECT_EQ(lines[0], kDigest + " ecs12r_de_cd1.iso");
    EXPECT_EQ(lines[1], "01235678");
    EXPECT_EQ(lines[2], "shor");
    EXPECT_EQ(EntryName(kFileTypeMd5V3, lines[0]), "ecs12r_de_cd1.iso");
    EXPECT_EQ(EntryChecksum(kFileTypeMd5V3, lines[0]), kDigest);
}

TEST(ChecksumLayout, EntryNamesAndChecksums)
{
    const std::string longName(291, 'n');
    struct Case {
        std::uint8_t type;
        std::string line;
        std::string name;
        std::string checksum;
    } const cases[] = {
        {kFileTypeSfv, "a.rar 0a1b2c3d", "a.rar", "0a1b2c3d"},
        {kFileTypeSfv, "a.rar  0A1B2C3D", "a.rar ", "0A1B2C3D"}, // names are not trimmed
        {kFileTypeSfv, " 0A1B2C3D", "", "0A1B2C3D"},
        {kFileTypeSfv, "ABCDE", "", "ABCDE"},
        {kFileTypeSfv, longName + " 0A1B2C3D", longName, "0A1B2C3D"},
        {kFileTypeMd5V1, kDigest + " a.iso", "a.iso", kDigest},
        {kFileTypeMd5V1, kDigest + "  a.iso", "a.iso", kDigest}, // md5sum's text layout
        {kFileTypeMd5V1, kDigest + "   a.iso", " a.iso", kDigest},
        {kFileTypeMd5V2, kDigest + " *a b.iso", "a b.iso", kDigest},
        {kFileTypeMd5V4, kDigest + "  ./sub/a.iso", "./sub/a.iso", kDigest},
        {kFileTypeMd5V4, kDigest + " *sub/a.iso", "./sub/a.iso", kDigest},
        {kFileTypeMd5V4, kDigest + "  .\\sub\\a.iso", "./.\\sub\\a.iso", kDigest},
        {kFileTypeMd5V1, kDigest + " *a.iso", "a.iso", kDigest}, // md5sum's binary layout
        {kFileTypeMd5V1, "\\" + kDigest + "  back\\\\slash", "back\\slash", kDigest},
        {kFileTypeMd5V1, "\\" + kDigest + "  new\\nline\\r", "new\nline\r", kDigest},
        {kFileTypeMd5V4, "\\" + kDigest + "  ./sub/x\\\\y", "./sub/x\\y", kDigest},
        {kFileTypeMd5V4, kDigest + "  /x/ok", "/x/ok", kDigest},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EntryName(c.type, c.line), c.name) << c.line;
        EXPECT_EQ(EntryChecksum(c.type, c.line), c.checksum) << c.line;
    }
}

TEST(ChecksumLayout, EntryLines)
{
    for (const char* line : {"a.rar 0A1B2C3D", "ab"}) EXPECT_TRUE(IsEntryLine(line)) << line;
    for (const char* line : {"", "a", "; a.rar 0A1B2C3D", "# a.rar 0A1B2C3D"}) EXPECT_FALSE(IsEntryLine(line)) << line;
}

TEST(ChecksumLayout, SfvCommentBlock)
{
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
        EXPECT_EQ(result.HasComment, !c.comments.empty()) << c.why;
        EXPECT_EQ(result.StartLine, c.startLine) << c.why;
    }
}

TEST(ChecksumLine, ComposedLinesReadBackTheSame)
{
    struct Case {
        std::uint8_t type;
        std::string name;
        std::string folder;
        std::string line;
        std::string readName;
    } const cases[] = {
        {kFileTypeSfv, "a b.rar", "", "a b.rar 0A1B2C3D", "a b.rar"},
        {kFileTypeMd5V1, "a.iso", "", kDigest + "  a.iso", "a.iso"},
        {kFileTypeMd5V2, "a.iso", "", kDigest + " *a.iso", "a.iso"},
        {kFileTypeMd5V3, "a.iso", "", kDashed + " a.iso", "a.iso"},
        {kFileTypeMd5V4, "/data/iso/sub/a.iso", "/data/iso/", kDigest + "  ./sub/a.iso", "./sub/a.iso"},
        {kFileTypeMd5V4, "/data/iso/a.iso", "/data/iso/", kDigest + "  ./a.iso", "./a.iso"},
        {kFileTypeMd5V1, " lead", "", kDigest + "   lead", " lead"},
        {kFileTypeMd5V1, "*star", "", kDigest + "  *star", "*star"},
        {kFileTypeMd5V2, "*star", "", kDigest + " **star", "*star"},
        {kFileTypeMd5V3, " lead", "", kDashed + "  lead", " lead"},
        {kFileTypeSfv, " lead", "", " lead 0A1B2C3D", " lead"},
    };
    for (const Case& c : cases) {
        const std::string checksum = c.type == kFileTypeSfv ? "0A1B2C3D" : kDigest;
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
    EXPECT_EQ(SfvHeaderLines("05.03.2012", "09:04:07", false, {"ignored"}),
              (std::vector<std::string>{"; Generated by Quorvane 2.2 on 05.03.2012 at 09:04:07", ";"}));
    EXPECT_EQ(SfvHeaderLines("05.03.2012", "09:04:07", true, {"first", "; second"}),
              (std::vector<std::string>{"; Generated by Quorvane 2.2 on 05.03.2012 at 09:04:07", ";",
                                        ";!SFV_COMMENT_START", "first", "; second", ";!SFV_COMMENT_END"}));
}

TEST(ChecksumLine, NamesALayoutCannotHold)
{
    using enum EntryNameProblem;
    const std::array<std::uint8_t, 5> layouts{kFileTypeSfv, kFileTypeMd5V1, kFileTypeMd5V2, kFileTypeMd5V3,
                                              kFileTypeMd5V4};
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
    for (const Case& c : cases) {
        for (std::size_t i = 0; i < layouts.size(); ++i) {
            const std::uint8_t type = layouts[i];
            SCOPED_TRACE(LayoutName(type) + " " + c.name);
            const std::string name = type == kFileTypeMd5V4 ? folder + c.name : c.name;
            EXPECT_EQ(CheckEntryName(type, name, folder), c.problems[i]);
            if (c.problems[i] != None) continue;
            // What the check lets through is one line that reads back as the same entry.
            std::vector<std::string> lines = SplitTextLines(
                ComposeEntryLine(type, type == kFileTypeSfv ? "0A1B2C3D" : kDigest, name, folder) + "\r\n");
            ASSERT_EQ(lines.size(), 1u);
            ASSERT_TRUE(IsEntryLine(lines[0]));
            ASSERT_EQ(RecognizeLayout(lines), type);
            EXPECT_EQ(EntryName(type, lines[0]), type == kFileTypeMd5V4 ? "./" + c.name : c.name);
        }
    }
    // The destination's own part of the path is not written.
    EXPECT_EQ(CheckEntryName(kFileTypeMd5V4, "/da\nta/a.iso", "/da\nta/"), None);
    EXPECT_FALSE(EntryNameProblemText(LineBreak).empty());
}
