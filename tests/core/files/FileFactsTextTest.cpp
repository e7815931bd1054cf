/*
 * Tests text helpers used for file facts: FormatSize, Percent, FileKind, ContainsText,
 * ApplyChecksumExtension and the date-time parts. Most tests walk a case table and put the input
 * into each failure message, so a broken row names itself.
 */
#include "files/ContainsText.h"
#include "files/DateTimeText.h"
#include "files/FileKind.h"
#include "files/Percent.h"
#include "files/SizeText.h"
#include "records/RunRecords.h"
#include "settings/ConfigStore.h"
#include "support/TestHost.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <limits>
#include <string>

namespace {

// These sizes go past 32 bits and check that no helper narrows its values.
constexpr std::int64_t GiB = std::int64_t{1} << 30;
constexpr std::int64_t FourGiB = std::int64_t{1} << 32;
constexpr std::int64_t TiB = std::int64_t{1} << 40;

// The unit steps up at 1024, so 1048575 bytes stays 1024.0 KiB. Padding depends on the width of
// the whole part, sign included: one character gets four spaces, two get two, and three or more
// get none. 5000000000 / 2^30 = 4.66, shown as 4.7.
TEST(FormatSize, UnitsRoundingAndPadding)
{
    const struct {
        std::int64_t Bytes;
        const char* Text;
    } cases[] = {
        {0, "    0.0 Byte"},
        {5, "    5.0 Byte"},
        {10, "  10.0 Byte"},
        {512, "512.0 Byte"},
        {1023, "1023.0 Byte"},
        {1024, "    1.0 KiB"},
        {1536, "    1.5 KiB"},
        {1048575, "1024.0 KiB"},
        {10485760, "  10.0 MiB"},
        {734003200, "700.0 MiB"},
        {5000000000, "    4.7 GiB"},
        {4 * GiB, "    4.0 GiB"},
        {TiB, "    1.0 TiB"},
        {1536 * TiB, "1536.0 TiB"},
        {std::numeric_limits<std::int64_t>::max(), "8388608.0 TiB"},
        {-5, "  -5.0 Byte"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatSize(c.Bytes), c.Text) << c.Bytes;
}

TEST(FormatSize, DecimalPointIgnoresTheLocale)
{
    // A German locale writes "1,5"; the size text never does. Machines without the locale
    // still run the rest of the check.
    const char* previous = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    const std::string text = FormatSize(1536);
    // "C" is restored before the assertion, so a failure does not leave later tests in the German
    // locale.
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(text, "    1.5 KiB") << (previous ? "de_DE" : "C");
}

TEST(FormatSize, DecimalSeparatorIsTheLanguages)
{
    const struct {
        std::int64_t Bytes;
        const char* Separator;
        const char* Text;
    } cases[] = {
        {1536, ",", "    1,5 KiB"},      {734003200, ",", "700,0 MiB"},        {5, ",", "    5,0 Byte"},
        {1536 * TiB, ",", "1536,0 TiB"}, {1536, "\u066B", "    1\u066B5 KiB"},
    };
    // The separator argument replaces the point, and it may be a multibyte string.
    for (const auto& c : cases) EXPECT_EQ(FormatSize(c.Bytes, c.Separator), c.Text) << c.Bytes;
}

// A total of 0 gives 0. Results beyond the int64 range saturate at its limits, as the max and min
// rows over a total of 1 show.
TEST(Percent, RoundsHalvesToEvenWith64BitValues)
{
    const struct {
        std::int64_t Current;
        std::int64_t Total;
        std::int64_t Result;
    } cases[] = {
        {50, 200, 25},
        {5, 200, 2}, // 2.5 goes to 2
        {7, 200, 4}, // 3.5 goes to 4
        {1, 200, 0}, // 0.5 goes to 0
        {3, 200, 2}, // 1.5 goes to 2
        {5, 0, 0},
        {300, 100, 300},
        {-50, 100, -50},
        {5 * GiB, 10 * GiB, 50},
        {3 * GiB, 4 * GiB, 75},
        {5 * GiB, 2 * GiB, 250},
        {5 * FourGiB, 200 * FourGiB, 2}, // 2.5 goes to 2
        {7 * FourGiB, 200 * FourGiB, 4}, // 3.5 goes to 4
        {std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::max(), 100},
        {std::numeric_limits<std::int64_t>::max(), 1, std::numeric_limits<std::int64_t>::max()},
        {std::numeric_limits<std::int64_t>::min(), 1, std::numeric_limits<std::int64_t>::min()},
    };
    for (const auto& c : cases) EXPECT_EQ(Percent(c.Current, c.Total), c.Result) << c.Current << " / " << c.Total;
}

// The name is lower-cased, and only the last extension after the last path part counts. ".r"
// followed by a digit and at most one more character shares the archive kind, so "a.r1x" matches
// but "a.rx1" and "a.r100" do not.
TEST(FileKind, ByLowerCaseExtension)
{
    const struct {
        const char* Name;
        int Kind;
    } cases[] = {
        {"MOVIE.AVI", 13},
        {"a.r05", 3},
        {"a.r1x", 3},
        {"a.rx1", 2},
        {"a.r", 2},
        {"README", 2},
        {"x.tar.gz", 3},
        {"a.r0", 3},
        {"a.r99", 3},
        {"a.r100", 2},
        {"a.s01", 2},
        {"a.rar", 3},
        {"a.zip", 3},
        {"a.deb", 3},
        {"p.JPEG", 4},
        {"p.png", 4},
        {"t.nfo", 5},
        {"t.txt", 5},
        {"x.exe", 6},
        {"x.com", 6},
        {"s.flc", 7},
        {"s.mp2", 7},
        {"d.iso", 12},
        {"d.img", 12},
        {"v.m2ts", 13},
        {"v.3gp", 13},
        {"c.md5", 20},
        {"c.SFV", 20},
        {"/media/cd.d/README", 2},
        {"/x/y.mkv", 13},
        {"file:///x/y.mp3", 7},
        {"a.doc", 2},
        {"s.flac", 7},
        {"s.OGG", 7},
        {"s.opus", 7},
        {"s.m4a", 7},
        {"v.webm", 13},
        {"v.MOV", 13},
        {"p.webp", 4},
        {"p.tiff", 4},
        {"a.7z", 3},
        {"a.tar.xz", 3},
        {"t.log", 5},
    };
    for (const auto& c : cases) EXPECT_EQ(FileKind(c.Name), c.Kind) << c.Name;
}

TEST(ContainsText, FoldsAsciiLettersOnly)
{
    EXPECT_TRUE(ContainsText("sample", "/x/SAMPLE.avi"));
    EXPECT_TRUE(ContainsText("AbC", "xxaBcxx"));
    EXPECT_TRUE(ContainsText("x", "x"));
    EXPECT_FALSE(ContainsText("abd", "abc"));
    EXPECT_FALSE(ContainsText("longer", "long"));
    // An empty needle never matches.
    EXPECT_FALSE(ContainsText("", "anything"));
    // Non-ASCII letters compare exactly.
    EXPECT_TRUE(ContainsText("\xc3\xa4", "b\xc3\xa4r"));
    // These two differ only in a non-ASCII byte, so they do not fold to one another.
    EXPECT_FALSE(ContainsText("\xc3\x84", "b\xc3\xa4r"));
}

TEST(ApplyChecksumExtension, ByLayout)
{
    ChecksumList rec;
    rec.ChecksumFileFolder = "/data/set";
    rec.Layout = ChecksumLayout::Sfv;
    // When the extension changes, the bare name is returned and ChecksumFileName is set to folder,
    // "/" and that name.
    EXPECT_EQ(ApplyChecksumExtension(rec, "new.txt"), "new.sfv");
    EXPECT_EQ(rec.ChecksumFileName, "/data/set/new.sfv");
    rec.ChecksumFileName = "unchanged";
    // An extension that already fits, in any letter case, is kept, and ChecksumFileName is left
    // alone.
    EXPECT_EQ(ApplyChecksumExtension(rec, "new.SFV"), "new.SFV");
    EXPECT_EQ(rec.ChecksumFileName, "unchanged");
    EXPECT_EQ(ApplyChecksumExtension(rec, "/dir/new"), "new.sfv");
    rec.Layout = ChecksumLayout::Md5Binary;
    EXPECT_EQ(ApplyChecksumExtension(rec, "new.sfv"), "new.md5");
    rec.Layout = ChecksumLayout::DigestPlain;
    rec.Digest = HashKind::Blake2b;
    EXPECT_EQ(ApplyChecksumExtension(rec, "new.blake2b"), "new.blake2b");
    // Blake2b accepts ".blake2b" as it stands but replaces other extensions with ".b2".
    EXPECT_EQ(ApplyChecksumExtension(rec, "new.sha512"), "new.b2");
    rec.Layout = ChecksumLayout::Md5Tree;
    EXPECT_EQ(ApplyChecksumExtension(rec, "md5sum"), "md5sum.txt");
    rec.ChecksumFileFolder = "/";
    rec.Layout = ChecksumLayout::None;
    // Layout None strips the extension. With the root folder, the joined name is "/x", not "//x".
    EXPECT_EQ(ApplyChecksumExtension(rec, "x.md5"), "x");
    EXPECT_EQ(rec.ChecksumFileName, "/x");
}

LocalDateTime MorningOfMarch5th()
{
    LocalDateTime moment;
    moment.Year = 2012;
    moment.Month = 3;
    moment.Day = 5;
    // 5 March 2012 was a Monday, matching DayOfWeek 1.
    moment.DayOfWeek = 1;
    moment.Hour = 9;
    moment.Minute = 5;
    moment.Second = 3;
    moment.Millisecond = 70;
    return moment;
}

TEST(DateTimeParts, DateLayoutsAndTime)
{
    const struct {
        DateFormat Format;
        const char* Date;
    } layouts[] = {{DateFormat::DayMonthYear, "05.03.2012"},
                   {DateFormat::MonthDayYear, "03/05/2012"},
                   {DateFormat::YearMonthDay, "2012-03-05"}};
    for (const auto& layout : layouts) {
        DateTimeParts parts;
        ASSERT_TRUE(FillDateTimeParts(kDateTimeDate, layout.Format, MorningOfMarch5th(), parts));
        EXPECT_EQ(parts.DateText, layout.Date);
        EXPECT_EQ(parts.TimeText, "");
        // For a date request, Part4Text is the two-digit day of the week and TimeText stays empty.
        EXPECT_EQ(parts.Part4Text, "01"); // Monday
    }

    DateTimeParts time;
    ASSERT_TRUE(FillDateTimeParts(kDateTimeTime, DateFormat::DayMonthYear, MorningOfMarch5th(), time));
    EXPECT_EQ(time.TimeText, "09:05:03");
    // 70 ms is shown as 7 hundredths.
    EXPECT_EQ(time.Part4, 7); // hundredths
    EXPECT_EQ(time.Part4Text, "07");

    DateTimeParts both;
    ASSERT_TRUE(FillDateTimeParts(kDateTimeBoth, DateFormat::YearMonthDay, MorningOfMarch5th(), both));
    EXPECT_EQ(both.TimeText, "09:05:03");
    EXPECT_EQ(both.DateText, "2012-03-05");
    // With both requested, the date is filled last, so the numbered parts end up holding date
    // values.
    EXPECT_EQ(both.Part1, 2012); // the parts end up holding the date
    EXPECT_EQ(both.Part2Text, "03");

    DateTimeParts other;
    other.DateText = "kept";
    // An unknown layout leaves the existing DateText in place.
    ASSERT_TRUE(FillDateTimeParts(kDateTimeDate, static_cast<DateFormat>(3), MorningOfMarch5th(), other));
    EXPECT_EQ(other.DateText, "kept");
}

TEST(DateTimeParts, WrongKindShowsErrorAndChangesNothing)
{
    TestHost host;
    ConfigStore config(host);
    DateTimeParts parts;
    parts.TimeText = "as before";
    // Kind 4 matches no request kind: one error goes to the host and the parts stay untouched.
    GetCurrentDateTime(config, 4, parts);
    ASSERT_EQ(host.Errors.size(), 1u);
    EXPECT_EQ(host.Errors[0], "Wrong Paramter for GetCurrentDateTime Call");
    EXPECT_EQ(parts.TimeText, "as before");
    EXPECT_EQ(parts.Part1Text, "");
}

} // namespace
