/*
 * Exercises the ".checkinfo" record in the checksum file's folder through its public functions.
 * MarkFileVerified and UnmarkFileVerified put "name=ok" or "name=-1" lines under [Files],
 * WriteCheckRecordDate writes the [quorvane] date section and fills a CheckRecordInfo,
 * ReadCheckRecord reads that date back, and IsFileVerified decides whether a line vouches for a
 * file. The fixture points ChecksumFileFolder at a fresh TempDir for each test, so records never
 * carry over between tests. Expected records are compared as whole texts, so key order, the blank
 * line between sections and the line endings are all checked.
 */
#include "files/CheckRecord.h"
#include "files/CheckRecordCache.h"
#include "support/ChildProcess.h"
#include "support/FileTimes.h"
#include "support/TempDir.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Every field is written zero-padded, so Month 3 becomes "Date_MM=03" and 9:04:07 becomes
// "Time=09:04:07".
const LocalDateTime kMarch5 = {.Year = 2012, .Month = 3, .Day = 5, .Hour = 9, .Minute = 4, .Second = 7};
// The refusal log line is this prefix followed by the rejected name exactly as it was passed.
const std::string kRefused = "** Error ** Name leads out of the checksum file's folder, file left untouched : ";

class CheckRecordTest : public ::testing::Test {
protected:
    // Every function under test finds .checkinfo through this setting. The constructor body runs
    // after both members exist, so dir.Path() is valid here.
    CheckRecordTest() { app.Prog.Run.Checksums.ChecksumFileFolder = dir.Path(); }

    // Reads the file from disk, so each comparison sees what the writers left rather than any
    // in-memory copy.
    std::string Record() const { return ReadFileText(dir / ".checkinfo"); }

    TestProgram app;
    TempDir dir;
    // Filled by WriteCheckRecordDate and ReadCheckRecord, and read back by the assertions.
    CheckRecordInfo checkInfo;
};

} // namespace

TEST_F(CheckRecordTest, FileAfterTheFirstCompleteVerification)
{
    // Before any date exists, marked files go under [Files] in call order, and nothing else is
    // written yet.
    MarkFileVerified(app.Prog, "a.rar");
    MarkFileVerified(app.Prog, "b.r00");
    // The date section is appended after a blank line and ends with Scanresult=1.
    WriteCheckRecordDate(app.Prog, checkInfo, kMarch5);
    EXPECT_EQ(
        Record(),
        "[Files]\na.rar=ok\nb.r00=ok\n\n[quorvane]\nDate_YY=2012\nDate_MM=03\nDate_DD=05\nTime=09:04:07\nScanresult=1\n");
    // checkInfo holds the same zero-padded strings as the file, so a caller can show the date
    // without reading it again.
    EXPECT_EQ(checkInfo.Year, "2012");
    EXPECT_EQ(checkInfo.Month, "03");
    EXPECT_EQ(checkInfo.Day, "05");
    EXPECT_EQ(checkInfo.Time, "09:04:07");

    // A later completion rewrites the date and keeps the files.
    MarkFileVerified(app.Prog, "c.r01");
    // The new c.r01 line is appended to the end of [Files], ahead of the date section, and that
    // section is replaced rather than repeated.
    WriteCheckRecordDate(app.Prog, checkInfo,
                         {.Year = 2013, .Month = 11, .Day = 24, .Hour = 23, .Minute = 59, .Second = 0});
    EXPECT_EQ(
        Record(),
        "[Files]\na.rar=ok\nb.r00=ok\nc.r01=ok\n\n[quorvane]\nDate_YY=2013\nDate_MM=11\nDate_DD=24\nTime=23:59:00\nScanresult=1\n");
    // When folder and record are writable, neither writer logs anything.
    EXPECT_TRUE(app.Log.Lines.empty());
}

TEST_F(CheckRecordTest, ReadingTheRecordInEachDateLayout)
{
    dir.Write(".checkinfo", "[quorvane]\nDate_YY=2011\nDate_MM=12\nDate_DD=24\nTime=10:11:12\nScanresult=1\n");
    // Format 3 is none of the named layouts, so ReadCheckRecord leaves DateText as it was and the
    // case expects "unchanged".
    struct Case {
        DateFormat format;
        const char* dateText;
    } const cases[] = {{DateFormat::DayMonthYear, "24.12.2011"},
                       {DateFormat::MonthDayYear, "12/24/2011"},
                       {DateFormat::YearMonthDay, "2011-12-24"},
                       {static_cast<DateFormat>(3), "unchanged"}};
    for (const Case& c : cases) {
        app.Prog.Config.Set<DateFormat>(Setting::DateFormat, c.format);
        // Reset before every read, so each case shows whether that read wrote DateText itself.
        checkInfo.DateText = "unchanged";
        // ReadCheckRecord takes the folder, with a trailing slash, instead of reading it from the
        // settings.
        EXPECT_TRUE(ReadCheckRecord(app.Prog.Config, dir.Path() + "/", checkInfo));
        // StoredNumber labels a failing case with the format's value.
        EXPECT_EQ(checkInfo.DateText, c.dateText) << StoredNumber(c.format);
        EXPECT_EQ(checkInfo.Time, "10:11:12");
    }
}

TEST_F(CheckRecordTest, RecordWithoutDatesOrWithoutFile)
{
    checkInfo.Time = "before";
    // With no file, the read returns false and leaves checkInfo untouched.
    EXPECT_FALSE(ReadCheckRecord(app.Prog.Config, dir.Path() + "/", checkInfo));
    EXPECT_EQ(checkInfo.Time, "before"); // no file: the record stays as it was

    dir.Write(".checkinfo", "[Files]\na.rar=ok\n");
    // A record without a date section also returns false, but it resets each field to "-1" and
    // joins them into DateText as "-1.-1.-1".
    EXPECT_FALSE(ReadCheckRecord(app.Prog.Config, dir.Path() + "/", checkInfo));
    EXPECT_EQ(checkInfo.Year, "-1");
    EXPECT_EQ(checkInfo.Month, "-1");
    EXPECT_EQ(checkInfo.Day, "-1");
    EXPECT_EQ(checkInfo.Time, "-1");
    EXPECT_EQ(checkInfo.DateText, "-1.-1.-1");

    // A section holding only Scanresult=0 still counts as having no date.
    dir.Write(".checkinfo", "[quorvane]\nScanresult=0\n");
    EXPECT_FALSE(ReadCheckRecord(app.Prog.Config, dir.Path() + "/", checkInfo));
}

TEST_F(CheckRecordTest, QuickCheckOfSingleFiles)
{
    // A record as older writers leave it: its date vouches for files older than itself.
    dir.Write(".checkinfo", std::string("[Files]\na.rar=ok\nb.rar=-1\nc.rar=yes\ngone.rar=ok\nx=ok\n\n") + kDated);
    // Giving every file the old time kLongAgo puts it before the record's date, which a bare
    // older-style "ok" needs in order to vouch. " x" exists on disk, so a missing file is not why
    // it fails; the record's key is "x".
    for (const char* name : {"a.rar", "b.rar", "c.rar", " x"}) {
        dir.Write(name, "data");
        ASSERT_TRUE(SetModifiedTime(dir / name, kLongAgo));
    }
    struct Case {
        const char* name;
        bool verified;
    } const cases[] = {
        {"a.rar", true},      {"c.rar", true}, // any value but "-1" counts
        {"b.rar", false},     {"gone.rar", false},
        {"never.rar", false}, {" x", false}, // a name that cannot be a key is never taken as verified
    };
    for (const Case& c : cases) {
        app.Log.Lines.clear();
        // Each positive answer logs the quick-mode line exactly once, and each negative answer
        // logs nothing. gone.rar has an "ok" line but no file, and never.rar has no line at all.
        EXPECT_EQ(IsFileVerified(app.Prog, c.name), c.verified) << c.name;
        EXPECT_EQ(app.Log.Lines, c.verified ? std::vector<std::string>{"Using \"Quick Mode\" for file reading"}
                                            : std::vector<std::string>{});
    }
}

TEST_F(CheckRecordTest, CarriageReturnsAtLineEndsAreReadAsTheStoreReadsThem)
{
    dir.Write("a.rar", "data");
    ASSERT_TRUE(SetModifiedTime(dir / "a.rar", kLongAgo));
    // Extra carriage returns after the section name and after the value still leave a.rar found
    // with a good value.
    dir.Write(".checkinfo", std::string("[Files]\r\r\na.rar=ok\r\r\n\r\n") + kDated);
    EXPECT_TRUE(IsFileVerified(app.Prog, "a.rar"));
    // The trailing "\r " after "-1" is dropped, so the value still reads as not verified.
    dir.Write(".checkinfo", std::string("[Files]\r\na.rar=-1\r \r\n\r\n") + kDated);
    EXPECT_FALSE(IsFileVerified(app.Prog, "a.rar"));
    // "[Files]" followed by "\r " still opens the file section.
    dir.Write(".checkinfo", std::string("[Files]\r \r\na.rar=ok\r\n\r\n") + kDated);
    EXPECT_TRUE(IsFileVerified(app.Prog, "a.rar"));

    // The job's record in memory keeps the file section where it stands.
    dir.Write("b.rar", "data");
    dir.Write(".checkinfo", "[Files]\r\na.rar=ok\r\n\r\n[quorvane]\r\nScanresult=1\r\n");
    {
        // The block ends the cache's life before the record is read back from disk.
        CheckRecordCache record(app.Prog);
        record.MarkVerified("b.rar");
    }
    // The rewritten record uses bare "\n" endings, and b.rar is added inside [Files], ahead of the
    // date section.
    EXPECT_EQ(Record(), "[Files]\na.rar=ok\nb.rar=ok\n\n[quorvane]\nScanresult=1\n");
}

TEST_F(CheckRecordTest, KeysMatchOnlyInTheirOwnLetterCase)
{
    // "a.rar" and "A.rar" are two files: the good result of one is not the other's.
    dir.Write("a.rar", "good");
    // The two spellings are separate files on disk with different contents.
    dir.Write("A.rar", "wrong");
    dir.Write("B.rar", "wrong");
    dir.Write("b.rar", "good");
    for (const char* name : {"a.rar", "A.rar", "B.rar", "b.rar"}) ASSERT_TRUE(SetModifiedTime(dir / name, kLongAgo));
    MarkFileVerified(app.Prog, "a.rar");
    // These "-1" lines sit next to the lowercase "ok" lines without replacing them.
    UnmarkFileVerified(app.Prog, "A.rar");
    UnmarkFileVerified(app.Prog, "B.rar");
    MarkFileVerified(app.Prog, "b.rar");
    WriteCheckRecordDate(app.Prog, checkInfo, kMarch5);
    EXPECT_TRUE(IsFileVerified(app.Prog, "a.rar"));
    EXPECT_FALSE(IsFileVerified(app.Prog, "A.rar"));
    EXPECT_TRUE(IsFileVerified(app.Prog, "b.rar"));
    EXPECT_FALSE(IsFileVerified(app.Prog, "B.rar"));

    // A record written by hand with the other spelling: nothing is merged into it.
    dir.Write(".checkinfo", "[Files]\nA.RAR=-1\n");
    MarkFileVerified(app.Prog, "a.rar");
    EXPECT_EQ(Record(), "[Files]\nA.RAR=-1\n");
    EXPECT_FALSE(IsFileVerified(app.Prog, "a.rar"));
}

TEST_F(CheckRecordTest, NamesThatCannotBeKeysOrLeaveTheFolderAreNotWritten)
{
    struct Case {
        const char* name;
        bool logged;
    } const cases[] = {
        {"x=y", false}, {"[x]", false}, {";x", false},  {"#x", false},    {" x", false},         {"x ", false},
        {"x\r", false}, {"", false},    {"../x", true}, {"/etc/x", true}, {"sub/../../x", true},
    };
    for (const Case& c : cases) {
        app.Log.Lines.clear();
        MarkFileVerified(app.Prog, c.name);
        // None of these names creates a record file.
        EXPECT_EQ(::access((dir / ".checkinfo").c_str(), F_OK), -1) << c.name;
        // Names that cannot be keys are dropped silently: those with '=', a leading '[', ';' or
        // '#', an edge space, a CR, or an empty name. Names that lead out of the folder log
        // kRefused followed by the name.
        EXPECT_EQ(app.Log.Lines, c.logged ? std::vector<std::string>{kRefused + c.name} : std::vector<std::string>{})
            << c.name;
    }
    dir.Write("sub/a.rar", "a");
    dir.Write("sub/..b.rar", "b");
    // Subfolder paths, and a ".." that only begins a file name, stay inside the folder and are
    // written as given, "./" included.
    MarkFileVerified(app.Prog, "sub/a.rar");
    MarkFileVerified(app.Prog, "./sub/..b.rar");
    EXPECT_EQ(Record(), "[Files]\nsub/a.rar=ok\n./sub/..b.rar=ok\n");
}

TEST_F(CheckRecordTest, WrongFileIsNoLongerTakenAsVerified)
{
    // Unmarking with no record creates none.
    UnmarkFileVerified(app.Prog, "a.rar");
    EXPECT_EQ(::access((dir / ".checkinfo").c_str(), F_OK), -1); // no record is started for it

    dir.Write("a.rar", "data");
    ASSERT_TRUE(SetModifiedTime(dir / "a.rar", kLongAgo));
    MarkFileVerified(app.Prog, "a.rar");
    MarkFileVerified(app.Prog, "b.rar");
    WriteCheckRecordDate(app.Prog, checkInfo, kMarch5);
    ASSERT_TRUE(IsFileVerified(app.Prog, "a.rar"));
    // The existing line becomes "-1" in place, while c.rar, which has no line, gets none.
    UnmarkFileVerified(app.Prog, "a.rar");
    UnmarkFileVerified(app.Prog, "c.rar"); // not named: nothing added
    EXPECT_FALSE(IsFileVerified(app.Prog, "a.rar"));
    // Only the start is checked, because the date section's contents are covered elsewhere.
    EXPECT_TRUE(Record().starts_with("[Files]\na.rar=-1\nb.rar=ok\n\n[quorvane]\n")) << Record();
}

TEST_F(CheckRecordTest, PermissionsPreventingTheRecord)
{
    // The folder and record belong to the unprivileged user that runs each check.
    struct Case {
        const char* why;
        // Mode 0 means no record file is made for the case.
        int recordMode; // 0: no record
        mode_t folderMode;
        bool dateWrite; // WriteCheckRecordDate, else MarkFileVerified
        // Date writes and file marks word the same denials differently. A writable record in a
        // read-only folder is still refused, and it is reported as a record denial, not a folder
        // one.
        const char* message;
    } const cases[] = {
        {"date, record not writable", 0444, 0755, true,
         "<Info> Verification date&time information can not be saved , since quick info file can not be opened (write permission denied)"},
        {"date, record not readable", 0200, 0755, true,
         "<Info> Verification date&time information can not be saved , since quick info file can not be opened (read permission denied)"},
        {"date, folder not writable", 0, 0555, true,
         "<Info> Directory permission prevents writing Quick scan file (Write access denied)"},
        {"date, record writable in a locked folder", 0644, 0555, true,
         "<Info> Verification date&time information can not be saved , since quick info file can not be opened (write permission denied)"},
        {"file, record not writable", 0444, 0755, false, "<Info> Permission prevents writing quick scan file"},
        {"file, record not readable", 0200, 0755, false, "<Info> Permission prevents reading quick scan file"},
        {"file, folder not writable", 0, 0555, false,
         "<Info> Directory permission prevents writing Quick scan file (Write access denied)"},
        {"file, record writable in a locked folder", 0644, 0555, false,
         "<Info> Permission prevents writing quick scan file"},
    };
    // The temp directory must stay traversable for the child's account.
    ASSERT_EQ(::chmod(dir.Path().c_str(), 0755), 0);
    const std::string folder = dir / "f";
    const std::string record = folder + "/.checkinfo";
    const std::string old = "[Files]\nold=ok\n";
    app.Prog.Run.Checksums.ChecksumFileFolder = folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Every case starts from a freshly made folder.
        std::filesystem::remove_all(folder);
        ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
        if (c.recordMode != 0) {
            dir.Write("f/.checkinfo", old);
            // Ownership goes to the child's account before chmod, so the modes limit the account
            // that runs the check.
            ASSERT_TRUE(HandToChildUser(record));
            ASSERT_EQ(::chmod(record.c_str(), static_cast<mode_t>(c.recordMode)), 0);
        }
        ASSERT_TRUE(HandToChildUser(folder));
        ASSERT_EQ(::chmod(folder.c_str(), c.folderMode), 0);
        // The lambda's return value becomes the child's exit code: 0 only when the log holds
        // exactly the one expected message.
        const ChildResult result = RunInChild(
            [&] {
                app.Log.Lines.clear();
                if (c.dateWrite) WriteCheckRecordDate(app.Prog, checkInfo, kMarch5);
                else MarkFileVerified(app.Prog, "a.rar");
                return app.Log.Lines == std::vector<std::string>{c.message} ? 0 : 1;
            },
            true);
        EXPECT_EQ(result.ExitCode, 0);
        ::chmod(folder.c_str(), 0755);
        if (c.recordMode != 0) {
            ::chmod(record.c_str(), 0644);
            // Once the modes are restored, the old record must still be intact, so a refused write
            // never truncates it.
            EXPECT_EQ(ReadFileText(record), old);
        } else {
            // Where no record existed, the refused write must not create one.
            EXPECT_EQ(::access(record.c_str(), F_OK), -1);
        }
    }
}
