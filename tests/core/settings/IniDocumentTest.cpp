/*
 * Tests the ini text model: case-insensitive sections and keys, the rules for reading values,
 * edits by SetValue and EraseSection, and Serialize. Serialize writes untouched lines back byte
 * for byte and appends new keys and sections in the order they were first written. ParseWithout
 * must match parsing followed by erasing, and saved text parsed again must save the same text.
 */
#include "settings/IniDocument.h"

#include <gtest/gtest.h>

TEST(IniDocument, SectionsAndKeysIgnoreLetterCase)
{
    const IniDocument doc = IniDocument::Parse("[SkiplistDirs]\nEnabled=1\n[Form]\nHeight=512\n");
    EXPECT_EQ(doc.Value("SkipListDirs", "enabled"), "1");
    EXPECT_EQ(doc.Value("FOrm", "HEIGHT"), "512");
    EXPECT_FALSE(doc.Value("Form", "Width").has_value());
    EXPECT_FALSE(doc.Value("Missing", "Height").has_value());
}

TEST(IniDocument, ValueReadingRules)
{
    struct Case {
        const char* line;
        const char* key;
        const char* expected;
    } const cases[] = {
        {"Key=a=b", "Key", "a=b"},                      // value after the first "="
        {"Key = spaced value ", "Key", "spaced value"}, // blanks around name and value go
        {"Key=\"quoted\"", "Key", "quoted"},
        {"Key='single'", "Key", "single"},
        {"Key=\"mixed'", "Key", "\"mixed'"}, // quotes must match
        {"Key=\"", "Key", "\""},             // a lone quote stays
        {"Key=\" keep blanks \"", "Key", " keep blanks "},
        {"Icon#0=/usr/share/a.png", "Icon#0", "/usr/share/a.png"},
        {"Key=", "Key", ""},
        {"Key=x\r", "Key", "x"},    // CR LF line ends
        {"Key=x\r\r", "Key", "x"},  // every CR before the LF
        {"Key=x\r \t", "Key", "x"}, // a CR that blanks hid from the line end
    };
    for (const Case& c : cases) {
        // Each case is parsed on its own inside a [S] section.
        const IniDocument doc = IniDocument::Parse(std::string("[S]\n") + c.line + "\n");
        EXPECT_EQ(doc.Value("S", c.key), c.expected) << c.line;
    }
}

TEST(IniDocument, WritesKeepFirstWrittenOrderAndForeignLines)
{
    // The comment before the first section and the blank line between sections survive; new keys
    // join their section and a new section is appended after a blank line.
    IniDocument doc = IniDocument::Parse("; a comment\n[B]\nx=1\n\n[A]\ny=2\n");
    doc.SetValue("b", "X", "changed");
    doc.SetValue("A", "z", "3");
    doc.SetValue("Notebook-Page#10", "TreeView", "0");
    EXPECT_EQ(doc.Serialize(), "; a comment\n[B]\nx=changed\n\n[A]\ny=2\nz=3\n\n[Notebook-Page#10]\nTreeView=0\n");
}

TEST(IniDocument, EraseSectionRemovesEveryKeyOfIt)
{
    IniDocument doc = IniDocument::Parse("[List]\nEntry0=a\nEnabled=1\n[Other]\nk=v\n");
    doc.EraseSection("LIST");
    EXPECT_FALSE(doc.HasSection("List"));
    EXPECT_EQ(doc.Value("Other", "k"), "v");
}

// Leaving a section out while parsing gives what erasing it after parsing gives.
TEST(IniDocument, ParsingWithoutASectionEqualsErasingIt)
{
    // The cases cover two spellings of one section (files and FILES), keys before any section, CR
    // LF lines, a header with blanks inside the brackets, a last line without LF and empty text.
    const char* const contents[] = {
        "[List]\nEntry0=a\n[Other]\nk=v\n",
        "; head\nk=1\n[files]\na=1\n\n[Other]\nk=v\n[FILES]\nb=2",
        "[Other]\r\nk=v\r\n\r\n[ List ]\r\nx=1\r\n",
        "[List]\nx=1",
        "",
    };
    for (const char* content : contents) {
        IniDocument erased = IniDocument::Parse(content);
        erased.EraseSection("list");
        EXPECT_EQ(IniDocument::ParseWithout(content, "list").Serialize(), erased.Serialize()) << content;
        erased = IniDocument::Parse(content);
        erased.EraseSection("Files");
        EXPECT_EQ(IniDocument::ParseWithout(content, "Files").Serialize(), erased.Serialize()) << content;
    }
}

TEST(IniDocument, UnchangedLinesAreWrittenBackByteForByte)
{
    const std::string text = "[Icons]\nIcon#0= \n  Padded = value  \nQuoted=\" x \"\nSame=1\n";
    IniDocument doc = IniDocument::Parse(text);
    // "Icon#0= " reads as an empty value.
    EXPECT_EQ(doc.Value("Icons", "Icon#0"), "");
    // Setting a key to the value it already has leaves its line untouched.
    doc.SetValue("Icons", "Same", "1");
    EXPECT_EQ(doc.Serialize(), text);
    // A changed line is rewritten as Key=value without its old padding, and a value of one blank
    // is written as it is.
    doc.SetValue("Icons", "Padded", "new");
    doc.SetValue("Added", "k", " ");
    EXPECT_EQ(doc.Serialize(), "[Icons]\nIcon#0= \nPadded=new\nQuoted=\" x \"\nSame=1\n\n[Added]\nk= \n");
}

TEST(IniDocument, SectionLineMayEndInBlanksAndCarriageReturns)
{
    const IniDocument doc = IniDocument::Parse("[S]\r \r\nKey=x\n");
    EXPECT_EQ(doc.Value("S", "Key"), "x");
}

TEST(IniDocument, SavedDocumentReadAgainSavesTheSameText)
{
    // Stray CRs and a lone quote may change on the first save, but the second save must give the
    // same text.
    const char* const contents[] = {
        "[S]\nKey=x\r\r\n", "[Files]\r\r\na.rar=ok\n",    "; note\r\r\r\n[S]\r\nKey=x\r\n",
        "'\r\r\r",          "[Files]\r\na.rar=ok\r \r\n",
    };
    for (const char* content : contents) {
        const std::string saved = IniDocument::Parse(content).Serialize();
        EXPECT_EQ(IniDocument::Parse(saved).Serialize(), saved) << content;
    }
}
