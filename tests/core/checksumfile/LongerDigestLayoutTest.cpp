/*
 * Tests lists with SHA-1, SHA-256, SHA-512 and BLAKE2b digests next to the SFV and MD5 layouts.
 * RecognizeList chooses a layout and a digest kind from the lines and the list's file name.
 * EntryName and EntryChecksum read a line for that pair. IsWellFormedChecksum checks the length
 * and hex digits for each HashKind. ComposeEntryLine, CheckEntryName and LayoutName cover writing
 * and naming. Digests are runs of one repeated digit, since only their lengths matter to these
 * rules.
 */
#include "checksumfile/ChecksumLayout.h"
#include "checksumfile/ChecksumLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string Hex(std::size_t digits, char digit = 'a')
{
    // Lower-case 'a' by default, matching what composing writes from upper-case input.
    return std::string(digits, digit);
}

// 40, 64, 128 and 32 hex digits are the lengths of SHA-1, SHA-256, SHA-512 and MD5; BLAKE2b also
// has 128, so the name is kept only for readability.
const std::string kSha1 = Hex(40);
const std::string kSha256 = Hex(64);
const std::string kSha512 = Hex(128);
const std::string kMd5 = Hex(32);

} // namespace

TEST(LongerDigestLayout, Recognition)
{
    using enum ChecksumLayout;
    struct Case {
        const char* why;
        std::vector<std::string> lines;
        const char* fileName;
        ChecksumLayout layout;
        HashKind digest;
        // Set only for 128-digit plain lines, where length cannot tell SHA-512 from BLAKE2b.
        // B2SUMS, .b2 in either case and .blake2b pick BLAKE2b, any other name SHA-512. A tag
        // names its digest whatever the file is called.
        bool takenByLength;
    } const cases[] = {
        {"SHA-1 text mode", {kSha1 + "  a.iso"}, "x.sha1", DigestPlain, HashKind::Sha1, false},
        {"SHA-256 binary mode", {kSha256 + " *a.iso"}, "SHA256SUMS", DigestPlain, HashKind::Sha256, false},
        {"SHA-256, one blank", {kSha256 + " a.iso"}, "list", DigestPlain, HashKind::Sha256, false},
        {"SHA-256, escaped name", {"\\" + kSha256 + "  new\\nline"}, "x", DigestPlain, HashKind::Sha256, false},
        {"128 digits in a .sha512", {kSha512 + "  a"}, "x.sha512", DigestPlain, HashKind::Sha512, true},
        {"128 digits elsewhere", {kSha512 + "  a"}, "list.txt", DigestPlain, HashKind::Sha512, true},
        {"128 digits in B2SUMS", {kSha512 + "  a"}, "B2SUMS", DigestPlain, HashKind::Blake2b, true},
        {"128 digits in a .b2", {kSha512 + "  a"}, "x.b2", DigestPlain, HashKind::Blake2b, true},
        {"128 digits in a .B2", {kSha512 + "  a"}, "X.B2", DigestPlain, HashKind::Blake2b, true},
        {"128 digits in a .blake2b", {kSha512 + "  a"}, "x.blake2b", DigestPlain, HashKind::Blake2b, true},
        {"SHA256 tag", {"SHA256 (a.iso) = " + kSha256}, "x", DigestTagged, HashKind::Sha256, false},
        {"SHA1 tag", {"SHA1 (a.iso) = " + kSha1}, "x", DigestTagged, HashKind::Sha1, false},
        {"SHA512 tag in a .b2", {"SHA512 (a) = " + kSha512}, "x.b2", DigestTagged, HashKind::Sha512, false},
        {"BLAKE2b tag", {"BLAKE2b (a) = " + kSha512}, "x.sha512", DigestTagged, HashKind::Blake2b, false},
        {"MD5 tag", {"MD5 (a) = " + kMd5}, "x", DigestTagged, HashKind::Md5, false},
        {"escaped tag line", {"\\SHA256 (a\\nb) = " + kSha256}, "x", DigestTagged, HashKind::Sha256, false},
        {"name holding \") = \"", {"SHA256 (a) = b) = " + kSha256}, "x", DigestTagged, HashKind::Sha256, false},
        {"most lines decide the digest",
         {kSha256 + "  a", kSha256 + "  b", kSha1 + "  c"},
         "x",
         DigestPlain,
         HashKind::Sha256,
         false},
        {"a broken line leaves the rest",
         {kSha256 + "  a", Hex(63) + "  b", "# note"},
         "x",
         DigestPlain,
         HashKind::Sha256,
         false},
        {"tags of several digests: the most",
         {"SHA1 (a) = " + kSha1, "MD5 (b) = " + kMd5, "MD5 (c) = " + kMd5},
         "x",
         DigestTagged,
         HashKind::Md5,
         false},
        // The SFV and MD5 rules keep what they read.
        {"32 digits stay MD5", {kMd5 + "  a"}, "x.sha256", Md5Plain, HashKind::Md5, false},
        {"8 digits stay SFV", {"a DEADBEEF"}, "x.sha256", Sfv, HashKind::Md5, false},
        {"MD5 lines outnumber a SHA-256 line",
         {kMd5 + " a", kMd5 + " b", kSha256 + "  c"},
         "x",
         Md5Plain,
         HashKind::Md5,
         false},
        {"every line read as SFV stays SFV", {kSha256 + "  a 0A1B2C3D"}, "x", Sfv, HashKind::Md5, false},
        // Nothing to read.
        {"digest without a name", {kSha256 + " "}, "x", None, HashKind::Md5, false},
        {"digest alone", {kSha256}, "x", None, HashKind::Md5, false},
        {"tag with a short digest", {"SHA256 (a) = abc"}, "x", None, HashKind::Md5, false},
        {"unknown tag", {"SHA3-256 (a) = " + kSha256}, "x", None, HashKind::Md5, false},
        {"tag without a name", {"SHA256 () = " + kSha256}, "x", None, HashKind::Md5, false},
        {"65 digits", {Hex(65) + "  a"}, "x", None, HashKind::Md5, false},
    };
    // Digest and TakenByLength are compared only when a digest layout is expected.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        std::vector<std::string> lines = c.lines;
        const RecognizedList found = RecognizeList(lines, c.fileName);
        EXPECT_EQ(found.Layout, c.layout);
        if (c.layout == DigestPlain || c.layout == DigestTagged) {
            EXPECT_EQ(found.Digest, c.digest);
            EXPECT_EQ(found.TakenByLength, c.takenByLength);
        }
    }
}

TEST(LongerDigestLayout, EntryNamesAndChecksums)
{
    using enum ChecksumLayout;
    struct Case {
        ChecksumLayout layout;
        HashKind digest;
        std::string line;
        std::string name;
        std::string checksum;
    } const cases[] = {
        {DigestPlain, HashKind::Sha256, kSha256 + "  a b.iso", "a b.iso", kSha256},
        {DigestPlain, HashKind::Sha256, kSha256 + " *a.iso", "a.iso", kSha256},
        {DigestPlain, HashKind::Sha256, kSha256 + " a.iso", "a.iso", kSha256},
        {DigestPlain, HashKind::Sha256, kSha256 + "  *star", "*star", kSha256},
        {DigestPlain, HashKind::Sha256, kSha256 + "   blank", " blank", kSha256},
        {DigestPlain, HashKind::Sha256, kSha256 + "  back\\slash", "back\\slash", kSha256},
        {DigestPlain, HashKind::Sha256, "\\" + kSha256 + "  back\\\\slash\\nline", "back\\slash\nline", kSha256},
        // A malformed digest is kept as written: the job shows it as an invalid entry.
        {DigestPlain, HashKind::Sha256, Hex(63) + "  short", "short", Hex(63)},
        {DigestTagged, HashKind::Sha256, "SHA256 (a b.iso) = " + kSha256, "a b.iso", kSha256},
        {DigestTagged, HashKind::Sha256, "SHA256 (x) = y) = " + kSha256, "x) = y", kSha256},
        {DigestTagged, HashKind::Sha256, "\\SHA256 (a\\nb) = " + kSha256, "a\nb", kSha256},
        {DigestTagged, HashKind::Sha256, "SHA256 (short) = abc", "short", "abc"},
        // A line of another digest than the list's gives nothing to judge by, not a wrong file.
        {DigestTagged, HashKind::Blake2b, "SHA512 (a) = " + kSha512, "a", ""},
        {DigestTagged, HashKind::Sha256, "garbage line", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(EntryName(c.layout, c.line), c.name);
        EXPECT_EQ(EntryChecksum(c.layout, c.line, c.digest), c.checksum);
    }
}

TEST(LongerDigestLayout, WellFormedChecksumsHaveTheirDigestsLength)
{
    // Each kind passes with exactly HexDigits digits and fails one shorter, one longer, or with a
    // G at the right length.
    for (const HashKind kind :
         {HashKind::Crc32, HashKind::Md5, HashKind::Sha1, HashKind::Sha256, HashKind::Sha512, HashKind::Blake2b}) {
        SCOPED_TRACE(HashName(kind));
        const std::size_t digits = HexDigits(kind);
        EXPECT_TRUE(IsWellFormedChecksum(Hex(digits, 'F'), kind));
        EXPECT_FALSE(IsWellFormedChecksum(Hex(digits - 1, 'F'), kind));
        EXPECT_FALSE(IsWellFormedChecksum(Hex(digits + 1, 'F'), kind));
        EXPECT_FALSE(IsWellFormedChecksum(Hex(digits - 1, 'F') + "G", kind));
    }
}

TEST(LongerDigestLayout, LinesAsSha256sumWritesThem)
{
    const std::string upper = Hex(64, 'A');
    // Digests are written lower-case and always with two blanks, so "*x" is not read back as a
    // binary-mode name.
    EXPECT_EQ(ComposeEntryLine(ChecksumLayout::DigestPlain, upper, "a b.iso"), kSha256 + "  a b.iso");
    EXPECT_EQ(ComposeEntryLine(ChecksumLayout::DigestPlain, upper, "*x"), kSha256 + "  *x");
    // Tagged lines take the tag from the HashKind; {} is the folder argument, which these layouts
    // do not use.
    EXPECT_EQ(ComposeEntryLine(ChecksumLayout::DigestTagged, upper, "a.iso", {}, HashKind::Sha256),
              "SHA256 (a.iso) = " + kSha256);
    EXPECT_EQ(ComposeEntryLine(ChecksumLayout::DigestTagged, Hex(128, 'A'), "a", {}, HashKind::Blake2b),
              "BLAKE2b (a) = " + kSha512);
    for (const ChecksumLayout layout : {ChecksumLayout::DigestPlain, ChecksumLayout::DigestTagged}) {
        // Only line breaks trouble these layouts; a backslash passes, since reading escapes it.
        EXPECT_EQ(CheckEntryName(layout, "a\nb"), EntryNameProblem::LineBreak);
        EXPECT_EQ(CheckEntryName(layout, "a\rb"), EntryNameProblem::LineBreak);
        EXPECT_EQ(CheckEntryName(layout, "back\\slash"), EntryNameProblem::None);
    }
    // Plain digest lists are named by their digest, tagged ones add "tagged", and MD5 keeps its
    // version names.
    EXPECT_EQ(LayoutName(ChecksumLayout::DigestPlain, HashKind::Sha256), "SHA-256");
    EXPECT_EQ(LayoutName(ChecksumLayout::DigestTagged, HashKind::Blake2b), "BLAKE2b tagged");
    EXPECT_EQ(LayoutName(ChecksumLayout::Md5Plain, HashKind::Md5), "MD5 V1");
}
