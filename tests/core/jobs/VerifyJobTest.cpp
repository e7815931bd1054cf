/*
 * Runs the verify job end to end through the JobSetup fixture. Each test writes files and an md5
 * or sfv list into a temporary folder, runs Verify and checks what follows: the outcomes the
 * ScriptedJobView recorded, RunCounters, sound events, log lines, the complete tag and the
 * folder's .checkinfo check record. Scripted answers and callbacks such as IOAnswers,
 * DeleteAnswers, BeforeAnswer and OnProgress step into a running job to retry, skip, cancel or
 * confirm. The record tests cover quick verify, which takes a file as good from the record instead
 * of reading it, and how the record is rewritten in place. They also check that a record that is
 * torn, too large or not a regular file of the folder is rejected.
 */
#include "JobSetup.h"

#include "files/CheckRecord.h"
#include "settings/IniFile.h"
#include "support/ChildProcess.h"
#include "support/FileTimes.h"

#include <filesystem>
#include <functional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using IOAnswer = ScriptedJobView::IOAnswer;

// TEST_F bodies use dir, view, sounds, engine and tree directly; tests that loop over cases build
// a fresh JobSetup per case instead.
class VerifyJob : public ::testing::Test, public JobSetup {};

TEST_F(VerifyJob, GoodBadAndMissingFilesAreCountedLoggedAndSounded)
{
    dir.Write("a.txt", "hello\n");
    dir.Write("b.txt", "not world\n");
    // This empty file sits beside a.txt; after the run it must be gone.
    dir.Write("a.txt-missing", "");
    // Files settled before the job, so that the record vouches for what it read.
    for (const char* name : {"a.txt", "b.txt"}) ASSERT_TRUE(SetModifiedTime(dir / name, kLongAgo));
    // gone.txt does not exist, so the third outcome is Missing; outcomes follow the list's order.
    const std::string list =
        dir.Write("set.md5", std::string(kMd5Hello) + " a.txt\n" + kMd5World + " b.txt\n" + kMd5World + " gone.txt\n");
    Verify(list);

    EXPECT_EQ(view.Codes(),
              (std::vector<EntryOutcome>{EntryOutcome::Correct, EntryOutcome::Wrong, EntryOutcome::Missing}));
    const RunCounters& counters = State().Counters;
    EXPECT_EQ(counters.Good, 1);
    EXPECT_EQ(counters.GoodSingle, 1);
    EXPECT_EQ(counters.Bad, 1);
    EXPECT_EQ(counters.MissingFiles, 1);
    EXPECT_EQ(counters.RemainingFiles, 0);
    // Only bytes actually read count: 6 for "hello\n" plus 10 for "not world\n"; the missing file
    // adds nothing.
    EXPECT_EQ(counters.TotalBytes, 6 + 10);
    // The missing file makes no sound of its own, and TaskComplete comes last.
    EXPECT_EQ(sounds.Events,
              (std::vector<SoundEvent>{SoundEvent::FileCorrect, SoundEvent::WrongChecksum, SoundEvent::TaskComplete}));
    EXPECT_TRUE(Logged("File is Ok") && Logged("*** BAD File ***") && Logged("File is missing"));
    EXPECT_FALSE(Has(dir / "a.txt-missing"));
    ASSERT_EQ(view.Summaries.size(), 1u);
    EXPECT_EQ(view.Phases.back(), JobPhase::Finished);
    // One bad and one missing entry keep the complete tag off.
    EXPECT_FALSE(HasCompleteTag());
    // The good file is in the folder's check record, the others are not.
    State().Checksums.ChecksumFileFolder = dir.Path();
    EXPECT_TRUE(IsFileVerified(app.Prog, "a.txt"));
    EXPECT_FALSE(IsFileVerified(app.Prog, "b.txt"));
}

TEST(VerifyJobActions, BadFileActions)
{
    struct Case {
        BadFileAction action;
        std::deque<bool> confirm;
        bool keptAsIs;
        bool renamed;
    };
    // The confirm deque holds the answers to delete prompts; only ConfirmDelete asks, so Waits
    // must match its size.
    const Case cases[] = {
        {BadFileAction::Ignore, {}, true, false},
        {BadFileAction::Rename, {}, false, true},
        {BadFileAction::Delete, {}, false, false},
        {BadFileAction::ConfirmDelete, {true}, false, false},
        {BadFileAction::ConfirmDelete, {false}, true, false},
    };
    for (const Case& c : cases) {
        // The trace names the action by its stored number so a failing case can be told apart.
        SCOPED_TRACE("action " + std::to_string(StoredNumber(c.action)));
        // A fresh setup per case keeps files and settings from one case out of the next.
        JobSetup s;
        s.app.Prog.Config.Set<BadFileAction>(Setting::BadFileAction, c.action);
        s.view.DeleteAnswers = c.confirm;
        s.dir.Write("b.txt", "bad\n");
        // An sfv line gives the name, then the CRC; the CRC does not match "bad\n", so the outcome
        // is Wrong.
        s.Verify(s.dir.Write("s.sfv", std::string("b.txt ") + kCrcWorld + "\n"));
        EXPECT_EQ(s.State().Counters.Bad, 1);
        EXPECT_EQ(s.view.Codes(), (std::vector<EntryOutcome>{EntryOutcome::Wrong}));
        EXPECT_EQ(JobSetup::Has(s.dir / "b.txt"), c.keptAsIs);
        EXPECT_EQ(JobSetup::Has(s.dir / "b.txt.BAD"), c.renamed);
        EXPECT_EQ(s.view.Waits.size(), c.confirm.size());
        // Every action makes the same sounds; the action changes only what happens to the file.
        EXPECT_EQ(s.sounds.Events, (std::vector<SoundEvent>{SoundEvent::WrongChecksum, SoundEvent::TaskComplete}));
    }
}

TEST_F(VerifyJob, IOErrorRetryCountsOnlyTheFinalOutcome)
{
    std::filesystem::create_directory(dir / "a.txt"); // reading a folder fails
    const std::string list = dir.Write("set.md5", std::string(kMd5Hello) + " a.txt\n");
    // Only one Retry answer is scripted, and BeforeAnswer runs just before it is given.
    // BeforeAnswer swaps the folder for a readable file, so the second read succeeds.
    view.IOAnswers = {IOAnswer::Retry};
    view.BeforeAnswer = [&](JobWait) {
        std::filesystem::remove(dir / "a.txt");
        dir.Write("a.txt", "hello\n");
    };
    Verify(list);
    EXPECT_EQ(view.Codes(), (std::vector<EntryOutcome>{EntryOutcome::IOError, EntryOutcome::Correct}));
    EXPECT_EQ(State().Counters.Good, 1);
    // The view shows both attempts, but the counters hold only the final Correct, so IOError stays
    // 0 and the tag is set.
    EXPECT_EQ(State().Counters.IOError, 0);
    EXPECT_EQ(State().Counters.RemainingFiles, 0);
    EXPECT_TRUE(HasCompleteTag());
}

TEST(VerifyJobActions, IOErrorIgnoreGoesOnAndCancelStops)
{
    for (const IOAnswer answer : {IOAnswer::Ignore, IOAnswer::Cancel}) {
        JobSetup s;
        s.view.IOAnswers = {answer};
        std::filesystem::create_directory(s.dir / "a.txt"); // reading a folder fails
        s.dir.Write("b.txt", "world\n");
        s.Verify(s.dir.Write("s.md5", std::string(kMd5Hello) + " a.txt\n" + kMd5World + " b.txt\n"));
        const RunCounters& counters = s.State().Counters;
        // Ignore counts the error and goes on to b.txt; Cancel stops at once with no summary and
        // no TaskComplete sound.
        if (answer == IOAnswer::Ignore) {
            EXPECT_EQ(s.view.Codes(), (std::vector<EntryOutcome>{EntryOutcome::IOError, EntryOutcome::Correct}));
            EXPECT_EQ(counters.IOError, 1);
            EXPECT_EQ(counters.RemainingFiles, 0);
            EXPECT_EQ(counters.Good, 1);
            EXPECT_EQ(s.view.Phases.back(), JobPhase::Finished);
        } else {
            EXPECT_EQ(s.view.Codes(), (std::vector<EntryOutcome>{EntryOutcome::IOError}));
            EXPECT_EQ(s.view.Phases.back(), JobPhase::Stopped);
            EXPECT_TRUE(s.view.Summaries.empty());
            EXPECT_EQ(s.sounds.Events, (std::vector<SoundEvent>{SoundEvent::IOError}));
        }
    }
}

TEST_F(VerifyJob, QuickVerifyTrustsTheRecordAndReadsTheRest)
{
    // A record as an older writer leaves it: its date vouches for files older than itself.
    dir.Write("a.txt", "changed\n");
    dir.Write("b.txt", "changed\n");
    // Only a.txt is older than the record, so only a.txt is taken from it and reported Correct
    // despite its changed bytes. b.txt is newer and is read, giving Wrong.
    ASSERT_TRUE(SetModifiedTime(dir / "a.txt", kLongAgo));
    dir.Write(".checkinfo", std::string("[Files]\na.txt=ok\n\n") + kDated);
    // The second argument turns quick mode on.
    Verify(dir.Write("set.md5", std::string(kMd5Hello) + " a.txt\n" + kMd5World + " b.txt\n"), true);
    EXPECT_EQ(view.Codes(), (std::vector<EntryOutcome>{EntryOutcome::Correct, EntryOutcome::Wrong}));
    EXPECT_TRUE(Logged("Quick Mode"));
}

TEST_F(VerifyJob, CompleteTagOnlyForALoadedListWhoseEntriesAreAllGood)
{
    // A single good entry sets the complete tag and leaves a .checkinfo record.
    dir.Write("a.txt", "hello\n");
    Verify(dir.Write("set.md5", std::string(kMd5Hello) + " a.txt\n"));
    EXPECT_TRUE(HasCompleteTag());
    EXPECT_TRUE(Has(dir / ".checkinfo"));
}

TEST_F(VerifyJob, SkipDuringHashingSkipsOnlyThatFile)
{
    dir.Write("a.txt", "hello\n");
    dir.Write("b.txt", "world\n");
    view.OnProgress = [&](const JobProgressText& text) {
        // Outcomes.empty() limits the press to the first progress report on a.txt, before any
        // outcome exists.
        if (text.FileName == "a.txt" && view.Outcomes.empty()) PressSkipFile(State());
    };
    Verify(dir.Write("set.md5", std::string(kMd5Hello) + " a.txt\n" + kMd5World + " b.txt\n"));
    EXPECT_EQ(view.Codes(), (std::vector<EntryOutcome>{EntryOutcome::Skipped, EntryOutcome::Correct}));
    EXPECT_EQ(State().Counters.Skipped, 1);
    // The skip flag is cleared after use, so b.txt is read normally.
    EXPECT_FALSE(State().Flags.SkipRequested);
    EXPECT_FALSE(HasCompleteTag());
}

TEST_F(VerifyJob, CancelMidJobReturnsToTheStartWithoutSummary)
{
    dir.Write("a.txt", "hello\n");
    dir.Write("b.txt", "world\n");
    view.OnProgress = [&](const JobProgressText& text) {
        // Cancelling while b.txt is under way leaves it without an outcome.
        if (text.FileName == "b.txt") PressScanCancel(State());
    };
    Verify(dir.Write("set.md5", std::string(kMd5Hello) + " a.txt\n" + kMd5World + " b.txt\n"));
    EXPECT_EQ(view.Codes(), (std::vector<EntryOutcome>{EntryOutcome::Correct}));
    EXPECT_EQ(view.Phases.back(), JobPhase::Stopped);
    EXPECT_TRUE(view.Summaries.empty());
    // No TaskComplete follows a cancel, only the sound of the one finished file.
    EXPECT_EQ(sounds.Events, (std::vector<SoundEvent>{SoundEvent::FileCorrect}));
}

TEST_F(VerifyJob, NamesLeadingOutOfTheFolderAreNeverAltered)
{
    // Delete is the harshest action, so the file's survival shows the name's path was refused, not
    // merely ignored.
    app.Prog.Config.Set<BadFileAction>(Setting::BadFileAction, BadFileAction::Delete);
    std::filesystem::create_directory(dir / "inner");
    dir.Write("outside.txt", "bad\n");
    // The list sits in inner/, and its entry climbs out with "../".
    Verify(dir.Write("inner/set.md5", std::string(kMd5Hello) + " ../outside.txt\n"));
    EXPECT_EQ(view.Codes(), (std::vector<EntryOutcome>{EntryOutcome::Wrong}));
    EXPECT_TRUE(Has(dir / "outside.txt"));
}

TEST_F(VerifyJob, EmptyQueueGivesAZeroSummaryAfterTheEndSound)
{
    // Nothing is loaded into the tree, so the job runs with an empty queue.
    engine.FilesTree = &tree;
    State().Flags.Kind = JobKind::Verify;
    engine.RunSingleJob();
    ASSERT_EQ(view.Summaries.size(), 1u);
    EXPECT_EQ(view.Summaries[0].Good + view.Summaries[0].Bad + view.Summaries[0].MissingFiles, 0);
    EXPECT_EQ(sounds.Events, (std::vector<SoundEvent>{SoundEvent::TaskComplete}));
}

} // namespace

namespace {

TEST_F(VerifyJob, AStoppedJobLeavesACompleteCheckRecord)
{
    dir.Write("a.txt", "hello\n");
    dir.Write("b.txt", "world\n");
    dir.Write("c.txt", "hello\n");
    view.OnProgress = [&](const JobProgressText& text) {
        // Cancelling at c.txt ends the job after a.txt and b.txt have finished.
        if (text.FileName == "c.txt") PressScanCancel(State());
    };
    Verify(dir.Write("set.md5", std::string(kMd5Hello) + " a.txt\n" + kMd5World + " b.txt\n" + kMd5Hello + " c.txt\n"));
    const std::string record = ReadFileText(dir / ".checkinfo");
    EXPECT_NE(record.find("a.txt=ok"), std::string::npos) << record;
    EXPECT_NE(record.find("b.txt=ok"), std::string::npos) << record;
    // The record holds the two finished files and nothing for the cancelled one.
    EXPECT_EQ(record.find("c.txt"), std::string::npos) << record;
}

TEST_F(VerifyJob, ACompleteFolderGetsItsMarksAndItsDateInOneRecord)
{
    dir.Write("a.txt", "hello\n");
    dir.Write("b.txt", "world\n");
    const std::string list = dir.Write("set.md5", std::string(kMd5Hello) + " a.txt\n" + kMd5World + " b.txt\n");
    Verify(list);
    ASSERT_TRUE(HasCompleteTag());
    // WithoutFileStates is applied before comparing, so only the layout and the names are checked.
    const std::string record = WithoutFileStates(ReadFileText(dir / ".checkinfo"));
    // The files section comes first, then the dated section, which ends with Scanresult=1.
    EXPECT_TRUE(record.starts_with("[Files]\na.txt=ok\nb.txt=ok\n\n[quorvane]\nDate_YY=")) << record;
    EXPECT_TRUE(record.ends_with("\nScanresult=1\n")) << record;
}

TEST_F(VerifyJob, ARecordWithItsDateFirstKeepsItsOrder)
{
    dir.Write("a.txt", "hello\n");
    // This record puts its dated section first, with an empty files section after it.
    dir.Write(".checkinfo",
              "[quorvane]\nDate_YY=2011\nDate_MM=12\nDate_DD=24\nTime=10:11:12\nScanresult=1\n\n[Files]\n");
    Verify(dir.Write("set.md5", std::string(kMd5Hello) + " a.txt\n"));
    const std::string record = WithoutFileStates(ReadFileText(dir / ".checkinfo"));
    EXPECT_TRUE(record.starts_with("[quorvane]\nDate_YY=")) << record;
    // The old date is replaced with the run's date while the section order is kept, and the new
    // file line goes at the end.
    EXPECT_EQ(record.find("Date_YY=2011"), std::string::npos) << record;
    EXPECT_TRUE(record.ends_with("Scanresult=1\n\n[Files]\na.txt=ok\n")) << record;
}

TEST_F(VerifyJob, AFolderChangeOfTheProcessDuringTheJobLeavesItsFilesAlone)
{
    dir.Write("a.txt", "hello\n");
    dir.Write("b.txt", "world\n");
    TempDir elsewhere;
    elsewhere.Write("b.txt", "not world\n");
    view.OnProgress = [&](const JobProgressText& text) {
        if (text.FileName == "b.txt") {
            // The working directory moves to a folder with a different b.txt in the middle of the
            // job.
            ASSERT_EQ(::chdir(elsewhere.Path().c_str()), 0);
        }
    };
    Verify(dir.Write("set.md5", std::string(kMd5Hello) + " a.txt\n" + kMd5World + " b.txt\n"));
    // Both stay Correct, so names are resolved against the list's folder and not the process's
    // working directory.
    EXPECT_EQ(view.Codes(), (std::vector<EntryOutcome>{EntryOutcome::Correct, EntryOutcome::Correct}));
}

TEST_F(VerifyJob, QuickVerifyTellsNamesApartByLetterCase)
{
    dir.Write("a.txt", "changed\n");
    // The record names A.TXT, while the list names a.txt.
    dir.Write(".checkinfo", "[Files]\nA.TXT=ok\n");
    Verify(dir.Write("set.md5", std::string(kMd5Hello) + " a.txt\n"), true);
    // The names do not match, so a.txt is read and found Wrong, and the A.TXT line is left in the
    // record.
    EXPECT_EQ(view.Codes(), (std::vector<EntryOutcome>{EntryOutcome::Wrong}));
    EXPECT_NE(ReadFileText(dir / ".checkinfo").find("A.TXT=ok"), std::string::npos);
}

// A record that is not a regular file of the folder is no record: it is never waited on, never
// read without end, never trusted through a link. Each case runs in a child that the alarm
// ends, so that a read that blocks fails the test instead of hanging it.
TEST(VerifyJobRecords, ARecordThatIsNoRegularFileOfTheFolderCountsAsNone)
{
    // If this record were trusted, quick verify would report a.txt as good without reading it.
    const std::string trusting = "[Files]\na.txt=ok\n\n[quorvane]\nScanresult=1\n";
    TempDir outside;
    const std::string outsideRecord = outside.Write("record", trusting);
    struct Case {
        const char* kind;
        std::function<bool(const std::string&)> make;
    } const cases[] = {
        {"FIFO", [](const std::string& path) { return ::mkfifo(path.c_str(), 0644) == 0; }},
        {"link to an endless device",
         [](const std::string& path) { return ::symlink("/dev/zero", path.c_str()) == 0; }},
        {"link to a record outside the folder",
         [&](const std::string& path) { return ::symlink(outsideRecord.c_str(), path.c_str()) == 0; }},
        {"record beyond the size limit",
         [&](const std::string& path) {
             std::ofstream(path, std::ios::binary) << trusting;
             // The truncate grows the file to one byte past kIniFileSizeLimit, with zero bytes
             // after the text.
             return ::truncate(path.c_str(), static_cast<off_t>(kIniFileSizeLimit) + 1) == 0;
         }},
    };
    for (const Case& c : cases) {
        for (const bool quick : {true, false}) {
            SCOPED_TRACE(std::string(c.kind) + (quick ? ", quick" : ", full"));
            JobSetup s;
            s.dir.Write("a.txt", "changed\n");
            ASSERT_TRUE(c.make(s.dir / ".checkinfo"));
            const std::string list = s.dir.Write("set.md5", std::string(kMd5Hello) + " a.txt\n");
            const ChildResult result = RunInChild(
                [&] {
                    CheckRecordInfo record;
                    // The child exits with 1 when the record was accepted and with 2 when the job
                    // trusted it or gave another outcome; 0 means the record counted as none.
                    if (ReadCheckRecord(s.app.Prog.Config, s.dir.Path() + "/", record)) return 1;
                    s.Verify(list, quick);
                    return s.view.Codes() == std::vector<EntryOutcome>{EntryOutcome::Wrong} && !s.Logged("Quick Mode")
                               ? 0
                               : 2;
                },
                false, 20);
            EXPECT_TRUE(result.Exited) << "signal " << result.Signal;
            EXPECT_EQ(result.ExitCode, 0);
        }
    }
    // The outside file is unchanged, so the job wrote nothing through the link.
    EXPECT_EQ(ReadFileText(outsideRecord), trusting);
}

// What a power loss leaves of a record written but not yet on disk, cut short or with blocks
// never written, counts as no record: its files are read again, never trusted.
TEST(VerifyJobRecords, ARecordCutShortCountsAsNone)
{
    const std::string whole = "[Files]\na.txt=ok\nb.txt=ok\n\n[quorvane]\nScanresult=1\n";
    // The variants are: the last byte lost, only the first 20 characters, a good start followed by
    // zero blocks, and zero blocks followed by a line.
    for (const std::string& torn :
         {whole.substr(0, whole.size() - 1), whole.substr(0, 20),
          std::string("[Files]\na.txt=ok\n") + std::string(4096, '\0'), std::string(4096, '\0') + "b.txt=ok\n"}) {
        SCOPED_TRACE(torn.substr(0, 30));
        JobSetup s;
        s.dir.Write("a.txt", "changed\n");
        s.dir.Write("b.txt", "world\n");
        s.dir.Write(".checkinfo", torn);
        CheckRecordInfo record;
        EXPECT_FALSE(ReadCheckRecord(s.app.Prog.Config, s.dir.Path() + "/", record));
        // With no usable record, quick verify reads both files: a.txt is changed and Wrong, b.txt
        // is Correct.
        s.Verify(s.dir.Write("set.md5", std::string(kMd5Hello) + " a.txt\n" + kMd5World + " b.txt\n"), true);
        EXPECT_EQ(s.view.Codes(), (std::vector<EntryOutcome>{EntryOutcome::Wrong, EntryOutcome::Correct}));
        EXPECT_FALSE(s.Logged("Quick Mode"));
        // The next write leaves a whole record of what this job found.
        EXPECT_EQ(WithoutFileStates(ReadFileText(s.dir / ".checkinfo")), "[Files]\nb.txt=ok\n");
    }
}

} // namespace

namespace {

// A verify of the setting's set.md5 on a tree of its own: the outcomes of this run alone.
std::vector<ScriptedJobView::Outcome> VerifyAgain(JobSetup& s, bool quick)
{
    // Outcomes, tree and counters are reset so the result reflects only this run; set.md5 and
    // .checkinfo stay in the folder.
    s.view.Outcomes.clear();
    s.tree.Clear();
    s.State().Counters = RunCounters{};
    s.Verify(s.dir / "set.md5", quick);
    return s.view.Outcomes;
}

// The record speaks for a file as it was read: a quick verify reads again what changed since,
// whatever its size and times, and says which files it took from the record.
TEST(VerifyJobRecords, QuickVerifyReadsAgainWhatChangedSinceItWasRead)
{
    struct Case {
        const char* change;
        std::function<void(const TempDir&)> apply;
        EntryOutcome quick;
        const char* note;
    } const cases[] = {
        {"nothing", [](const TempDir&) {}, EntryOutcome::Correct, "checked before"},
        {"other bytes of the same size, a newer time", [](const TempDir& dir) { dir.Write("a.txt", "HELLO\n"); },
         EntryOutcome::Wrong, ""},
        {"other bytes of the same size, the old time given back",
         [](const TempDir& dir) {
             dir.Write("a.txt", "HELLO\n");
             SetModifiedTime(dir / "a.txt", kLongAgo);
         },
         EntryOutcome::Wrong, ""},
        {"the same bytes put in place anew",
         [](const TempDir& dir) {
             std::filesystem::rename(dir / "a.txt", dir / "old");
             dir.Write("a.txt", "hello\n");
             SetModifiedTime(dir / "a.txt", kLongAgo);
         },
         EntryOutcome::Correct, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        JobSetup s;
        s.dir.Write("a.txt", "hello\n");
        ASSERT_TRUE(SetModifiedTime(s.dir / "a.txt", kLongAgo));
        s.dir.Write("set.md5", std::string(kMd5Hello) + " a.txt\n");
        const auto full = VerifyAgain(s, false);
        ASSERT_EQ(full.size(), 1u);
        EXPECT_EQ(full[0].Code, EntryOutcome::Correct);
        EXPECT_EQ(full[0].Note, "");
        // The change comes within the second the record was written.
        c.apply(s.dir);
        const auto quick = VerifyAgain(s, true);
        ASSERT_EQ(quick.size(), 1u);
        EXPECT_EQ(quick[0].Code, c.quick);
        EXPECT_EQ(quick[0].Note, c.note);
        // Good follows the quick outcome: 1 when Correct, otherwise 0.
        EXPECT_EQ(s.State().Counters.Good, c.quick == EntryOutcome::Correct ? 1 : 0);
    }
}

// Two files untouched for long, verified once, so that the record vouches for both.
void VerifyTwoOldFiles(JobSetup& s)
{
    s.dir.Write("a.txt", "hello\n");
    s.dir.Write("b.txt", "world\n");
    // An ASSERT failing here returns only from this helper, and the caller goes on.
    for (const char* name : {"a.txt", "b.txt"}) ASSERT_TRUE(SetModifiedTime(s.dir / name, kLongAgo));
    s.dir.Write("set.md5", std::string(kMd5Hello) + " a.txt\n" + kMd5World + " b.txt\n");
    VerifyAgain(s, false);
}

// A MISSING outcome takes the file's line out of the record: whatever comes back under the name
// is read, even with the times the file had.
TEST(VerifyJobRecords, AMissingFileLosesItsLine)
{
    JobSetup s;
    VerifyTwoOldFiles(s);
    // The line for b.txt continues after "ok", hence the trailing space in the search.
    ASSERT_NE(ReadFileText(s.dir / ".checkinfo").find("\nb.txt=ok "), std::string::npos);

    std::filesystem::rename(s.dir / "b.txt", s.dir / "away");
    // b.txt has moved away, so the quick run reports it Missing and drops its line, while a.txt
    // keeps its line.
    const auto missing = VerifyAgain(s, true);
    ASSERT_EQ(missing.size(), 2u);
    EXPECT_EQ(missing[1].Code, EntryOutcome::Missing);
    const std::string record = ReadFileText(s.dir / ".checkinfo");
    EXPECT_EQ(record.find("b.txt"), std::string::npos) << record;
    EXPECT_NE(record.find("\na.txt=ok "), std::string::npos) << record;

    s.dir.Write("b.txt", "WORLD\n");
    ASSERT_TRUE(SetModifiedTime(s.dir / "b.txt", kLongAgo));
    const auto back = VerifyAgain(s, true);
    ASSERT_EQ(back.size(), 2u);
    // a.txt is still taken from the record, while the returned b.txt is read and found Wrong.
    EXPECT_EQ(back[0].Note, "checked before");
    EXPECT_EQ(back[1].Code, EntryOutcome::Wrong);
    EXPECT_EQ(back[1].Note, "");
}

// A record is rewritten where it lies (no rename waits on the disk). Whatever a rewrite cut off
// at any byte leaves, the new text up to there and the old one's rest after it, never vouches
// for a file changed since it was read.
TEST(VerifyJobRecords, ARecordRewrittenInPlaceNeverVouchesForAChangedFileWhenCutOff)
{
    JobSetup s;
    VerifyTwoOldFiles(s);
    const std::string record = s.dir / ".checkinfo";
    const std::string before = ReadFileText(record);
    struct stat first {};
    ASSERT_EQ(::stat(record.c_str(), &first), 0);

    s.dir.Write("b.txt", "WORLD\n");
    ASSERT_TRUE(SetModifiedTime(s.dir / "b.txt", kLongAgo));
    VerifyAgain(s, false);
    const std::string after = ReadFileText(record);
    struct stat second {};
    ASSERT_EQ(::stat(record.c_str(), &second), 0);
    // The record keeps the same inode, so it was rewritten in place.
    EXPECT_EQ(second.st_ino, first.st_ino);
    // b.txt now fails, so its line is written as -1.
    ASSERT_NE(after.find("\nb.txt=-1\n"), std::string::npos) << after;

    // Each cut joins the first cut bytes of the new text to the rest of the old, from nothing to
    // all of it.
    for (std::size_t cut = 0; cut <= after.size(); ++cut) {
        SCOPED_TRACE("cut at " + std::to_string(cut));
        std::string left = after.substr(0, cut);
        if (cut < before.size()) left += before.substr(cut);
        s.dir.Write(".checkinfo", left);
        const auto quick = VerifyAgain(s, true);
        ASSERT_EQ(quick.size(), 2u);
        // At every cut b.txt is read again (empty note) and found Wrong.
        EXPECT_EQ(quick[1].Code, EntryOutcome::Wrong);
        EXPECT_EQ(quick[1].Note, "");
    }
}

} // namespace

// The progress counts files and bytes of the whole job; a missing file's bytes come off the
// total, and with time passing the rate and the time left are given.
TEST_F(VerifyJob, ProgressCountsFilesAndBytesOfTheWholeJob)
{
    dir.Write("a.txt", "hello\n");
    dir.Write("b.txt", "not world\n");
    // Loading the list fills the tree without running the job, so an entry's size can be changed
    // first.
    ASSERT_TRUE(Load(
        dir.Write("set.md5", std::string(kMd5Hello) + " a.txt\n" + kMd5World + " gone.txt\n" + kMd5World + " b.txt\n"),
        tree));
    tree.Data(1)->Size = 1000; // as the list was read, before the file went
    std::int64_t now = 0;
    // Each clock call moves time on one second, so a rate can be given.
    State().Rate.UseClock([&now] { return now += 1'000'000'000; });
    std::vector<JobProgressText> texts;
    view.OnProgress = [&](const JobProgressText& text) { texts.push_back(text); };
    State().Flags.Kind = JobKind::Verify;
    engine.FilesTree = &tree;
    engine.RunSingleJob();

    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front().FilesDone, 0);
    EXPECT_EQ(texts.front().FilesTotal, 3);
    EXPECT_EQ(texts.front().BytesDone, 0);
    // The starting total is 6 + 1000 + 10 = 1016 bytes over three files.
    EXPECT_EQ(texts.front().BytesTotal, 1016);
    const JobProgressText& last = texts.back();
    EXPECT_EQ(last.FilesDone, 3);
    EXPECT_EQ(last.FilesTotal, 3);
    EXPECT_EQ(last.BytesDone, 16);
    // At the end the missing file's 1000 bytes are gone from the total, leaving 16, while
    // FilesDone still counts it.
    EXPECT_EQ(last.BytesTotal, 16);
    ASSERT_TRUE(last.BytesPerSecond);
    EXPECT_GT(*last.BytesPerSecond, 0);
    EXPECT_EQ(last.SecondsLeft, 0);
}
