#include "JobSetup.h"

#include "engine/Crc32.h"
#include "engine/Md5.h"
#include "files/CheckRecord.h"
#include "jobs/ToolsTask.h"
#include "scanning/DirectoryTree.h"
#include "support/FileTimes.h"
#include "support/OpenWatch.h"

#include <filesystem>
#include <sstream>

#include <sys/stat.h>

namespace {

// Large enough that a job hands the file to a worker, different for every seed.
std::string Content(std::size_t bytes, int seed)
{
    std::string content(bytes, '\0');
    std::uint32_t state = static_cast<std::uint32_t>(seed) * 2654435761U + 1;
    for (char& c : content) {
        state = state * 1103515245U + 12345U;
        c = static_cast<char>(state >> 24);
    }
    return content;
}

std::string Md5Of(const std::string& content)
{
    Md5Hasher md5;
    md5.Update(content.data(), content.size());
    return md5.DigestText();
}

std::string Crc32Of(const std::string& content)
{
    return CRC32ToHex(Crc32Update(0, content.data(), content.size()));
}

constexpr std::size_t kBig = 64 << 10;

// Everything a job leaves for the user and the files to see.
struct Seen {
    std::vector<std::string> Outcomes;
    std::vector<std::string> Log;
    std::string Counters;
    std::vector<SoundEvent> Sounds;
    std::vector<std::string> Files; // every file and folder below the job's folder, with its content
    bool operator==(const Seen&) const = default;
};

Seen SeenAfter(JobSetup& s)
{
    Seen seen;
    const std::string dir = s.dir.Path();
    for (const ScriptedJobView::Outcome& outcome : s.view.Outcomes)
        seen.Outcomes.push_back(std::to_string(outcome.Index) + " " + std::to_string(static_cast<int>(outcome.Code)) +
                                " " + outcome.Name);
    for (std::string line : s.app.Log.Lines) {
        for (std::size_t at = line.find(dir); at != std::string::npos; at = line.find(dir))
            line.replace(at, dir.size(), "<dir>");
        seen.Log.push_back(line);
    }
    const RunCounters& c = s.State().Counters;
    std::ostringstream counters;
    counters << c.Good << " " << c.GoodSingle << " " << c.Bad << " " << c.Skipped << " " << c.IOError << " "
             << c.TotalBytes << " " << c.RemainingFiles << " " << c.MissingFiles;
    seen.Counters = counters.str();
    seen.Sounds = s.sounds.Events;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
        const std::string name = entry.path().string().substr(dir.size());
        seen.Files.push_back(entry.is_regular_file() ? name + ": " + ReadFileText(entry.path()) : name + "/");
    }
    std::sort(seen.Files.begin(), seen.Files.end());
    return seen;
}

// Two folders of a tools verify: files of many sizes (so that workers finish out of order), one
// wrong (renamed to .BAD), one missing, one that cannot be read (ignored), one small enough for
// the entry step itself, and in quick mode a record that vouches for some of them. `scale`
// makes the files larger than one piece a worker reads at once. MD5 lists, or SFV lists, whose
// files of up to 256 KiB the job's thread and the workers read side by side.
Seen VerifyTwoFolders(std::size_t threads, bool quick, std::size_t scale = 1, bool sfv = false)
{
    JobSetup s;
    s.engine.ReadingThreads = threads;
    s.app.Prog.Config.Set<BadFileAction>(Setting::BadFileAction, BadFileAction::Rename);
    s.view.IOAnswers = {ScriptedJobView::IOAnswer::Ignore, ScriptedJobView::IOAnswer::Ignore};
    for (const std::string folder : {"one", "two"}) {
        const std::string path = s.dir / folder;
        std::filesystem::create_directories(path);
        const std::size_t top = JobSetup::AddFolderNode(s.tree, path);
        std::string list;
        for (int i = 0; i < 10; ++i) {
            const std::string name = "f" + std::to_string(i) + ".bin";
            const std::size_t size =
                i == 4 ? 3000 : (17000 + static_cast<std::size_t>(i * 7919 % 11) * 4000) * scale + 7;
            const std::string content = Content(size, i + (folder == std::string("two") ? 100 : 0));
            if (i == 6) std::filesystem::create_directory(path + "/" + name); // reading a folder fails
            else if (i != 8) s.dir.Write(folder + "/" + name, i == 2 ? content + "x" : content);
            const std::string checksum = sfv ? Crc32Of(content) : Md5Of(content);
            list += sfv ? name + " " + checksum + "\n" : checksum + " *" + name + "\n";
            auto node = JobSetup::FileNode(path, name);
            node->ExpectedChecksum = checksum;
            node->ChecksumFileName = sfv ? "set.sfv" : "set.md5";
            s.tree.Append(top, name, std::move(node));
        }
        s.dir.Write(folder + (sfv ? "/set.sfv" : "/set.md5"), list);
        if (quick) {
            // A record as an older writer leaves it, dated after the files it vouches for.
            s.dir.Write(folder + "/.checkinfo", std::string("[Files]\nf1.bin=ok\nf3.bin=ok\nf5.bin=ok\n\n") + kDated);
            for (const char* name : {"/f1.bin", "/f3.bin", "/f5.bin"}) SetModifiedTime(path + name, kLongAgo);
        }
    }
    s.State().Flags.QuickVerifyMode = quick;
    s.engine.Choices.Task = ToolsTask::Verify;
    EXPECT_EQ(s.engine.RunMultiJob(s.tree).End, JobEnd::Completed);
    return SeenAfter(s);
}

// Whatever the workers do, the job shows and leaves exactly what one thread does: outcomes,
// log lines, counters and sounds in queue order, the same records and files.
TEST(ReadAheadJob, WorkersChangeNothingAUserOrAFileSees)
{
    for (const bool sfv : {false, true})
        for (const bool quick : {false, true}) {
            SCOPED_TRACE(std::string(sfv ? "sfv " : "md5 ") + (quick ? "quick" : "full"));
            const Seen one = VerifyTwoFolders(1, quick, 1, sfv);
            ASSERT_EQ(one.Outcomes.size(), 20u);
            EXPECT_EQ(one.Outcomes[2], "3 " + std::to_string(static_cast<int>(EntryOutcome::Wrong)) + " f2.bin");
            for (const std::size_t threads : {2, 4})
                EXPECT_EQ(VerifyTwoFolders(threads, quick, 1, sfv), one) << threads;
        }
    // Files of several pieces each, hashed side by side and ending apart.
    EXPECT_EQ(VerifyTwoFolders(3, false, 9), VerifyTwoFolders(1, false, 9));
}

// A file that changes after a worker read it is read again: its checksum is the new content's.
TEST(ReadAheadJob, AFileChangedAfterItWasReadAheadIsReadAgain)
{
    JobSetup s;
    s.engine.ReadingThreads = 3;
    const std::string before = Content(kBig, 1);
    const std::string after = Content(kBig + 100, 2);
    s.dir.Write("a.bin", Content(kBig, 0));
    s.dir.Write("b.bin", before);
    const std::string list = s.dir.Write("set.md5", Md5Of(Content(kBig, 0)) + "  a.bin\n" + Md5Of(after) + "  b.bin\n");
    OpenWatch watch(s.dir.Path());
    ASSERT_TRUE(watch.Watching());
    bool changed = false;
    s.view.OnProgress = [&](const JobProgressText& text) {
        if (text.FileName != "a.bin" || changed) return;
        ASSERT_TRUE(s.engine.WaitForReadAhead(1)) << "b.bin is read ahead";
        s.dir.Write("b.bin", after);
        watch.Opens();
        changed = true;
    };
    s.Verify(list);
    EXPECT_TRUE(changed);
    EXPECT_EQ(s.view.Codes(), (std::vector<EntryOutcome>{EntryOutcome::Correct, EntryOutcome::Correct}));
    EXPECT_EQ(watch.Opens()["b.bin"], 1) << "read again by the entry step";
}

// Cancel and Skip, pressed while workers read the file shown and the ones after it, act on the
// file shown; a cancelled job ends at once, its workers stopped.
TEST(ReadAheadJob, CancelAndSkipWithWorkersRunning)
{
    for (const bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "cancel" : "skip");
        JobSetup s;
        s.engine.ReadingThreads = 3;
        std::string list;
        for (const std::string name : {"a", "b", "c", "d", "e", "f"}) {
            const std::string content = Content(4 * kBig, name[0]);
            s.dir.Write(name + ".bin", content);
            list += Md5Of(content) + "  " + name + ".bin\n";
        }
        ASSERT_TRUE(s.Load(s.dir.Write("set.md5", list), s.tree));
        int turns = 0;
        s.app.Host.OnProcessEvents = [&] {
            const JobEntry* current = s.State().CurrentEntry;
            if (!current || current->Name != "c.bin" || ++turns != 2) return;
            if (cancel) PressScanCancel(s.State());
            else PressSkipFile(s.State());
        };
        s.State().Flags.Kind = JobKind::Verify;
        s.engine.FilesTree = &s.tree;
        const JobResult result = s.engine.RunSingleJob();
        using enum EntryOutcome;
        if (cancel) {
            EXPECT_EQ(result.End, JobEnd::Stopped);
            EXPECT_EQ(s.view.Codes(), (std::vector<EntryOutcome>{Correct, Correct}));
            EXPECT_EQ(s.view.Phases.back(), JobPhase::Stopped);
            EXPECT_TRUE(s.view.Summaries.empty());
        } else {
            EXPECT_EQ(result.End, JobEnd::Completed);
            EXPECT_EQ(s.view.Codes(),
                      (std::vector<EntryOutcome>{Correct, Correct, Skipped, Correct, Correct, Correct}));
            EXPECT_EQ(s.State().Counters.Skipped, 1);
            EXPECT_FALSE(s.State().Flags.SkipRequested);
        }
        EXPECT_FALSE(s.State().Flags.CheckingInProgress);
    }
}

// A file a worker could not read is read by the entry step, which reports the error; Retry
// reads it again, and only the final outcome counts.
TEST(ReadAheadJob, AnIOErrorOfAWorkerIsReadAgainAndRetried)
{
    JobSetup s;
    s.engine.ReadingThreads = 3;
    const std::string a = Content(kBig, 1);
    const std::string b = Content(kBig, 2);
    s.dir.Write("a.bin", a);
    s.dir.Write("b.bin", b);
    ASSERT_TRUE(s.Load(s.dir.Write("set.md5", Md5Of(a) + "  a.bin\n" + Md5Of(b) + "  b.bin\n"), s.tree));
    // The queue knows a.bin as a large file, but a folder stands in its place when it is read.
    std::filesystem::remove(s.dir / "a.bin");
    std::filesystem::create_directory(s.dir / "a.bin");
    s.view.IOAnswers = {ScriptedJobView::IOAnswer::Retry};
    s.view.BeforeAnswer = [&](JobWait) {
        std::filesystem::remove(s.dir / "a.bin");
        s.dir.Write("a.bin", a);
    };
    s.State().Flags.Kind = JobKind::Verify;
    s.engine.FilesTree = &s.tree;
    s.engine.RunSingleJob();
    using enum EntryOutcome;
    EXPECT_EQ(s.view.Codes(), (std::vector<EntryOutcome>{IOError, Correct, Correct}));
    EXPECT_EQ(s.view.Waits, std::vector<JobWait>{JobWait::IOError});
    EXPECT_EQ(s.State().Counters.IOError, 0);
    EXPECT_EQ(s.State().Counters.Good, 2);
}

// A quick verify opens no file that its record vouches for, neither in the entry step nor in a
// worker; every other file is opened once.
TEST(ReadAheadJob, QuickVerifyReadsNothingItSkips)
{
    JobSetup s;
    s.engine.ReadingThreads = 3;
    std::string list;
    for (const std::string name : {"a", "b", "c", "d"}) {
        const std::string content = Content(kBig, name[0]);
        s.dir.Write(name + ".bin", name == "a" || name == "c" ? Content(kBig, 0) : content);
        list += Md5Of(content) + "  " + name + ".bin\n";
    }
    s.dir.Write(".checkinfo", std::string("[Files]\na.bin=ok\nc.bin=ok\n\n") + kDated);
    for (const char* name : {"a.bin", "c.bin"}) ASSERT_TRUE(SetModifiedTime(s.dir / name, kLongAgo));
    OpenWatch watch(s.dir.Path());
    ASSERT_TRUE(watch.Watching());
    s.Verify(s.dir.Write("set.md5", list), true);
    EXPECT_EQ(s.view.Codes(), std::vector<EntryOutcome>(4, EntryOutcome::Correct));
    const std::map<std::string, int> opens = watch.Opens();
    EXPECT_EQ(opens.count("a.bin"), 0u);
    EXPECT_EQ(opens.count("c.bin"), 0u);
    EXPECT_EQ(opens.at("b.bin"), 1);
    EXPECT_EQ(opens.at("d.bin"), 1);
}

// From reading the list to the end of the job, each file is opened once: to be read. Whether it
// may be read or written is asked without opening it.
TEST(ReadAheadJob, AVerifyOpensEachFileOnce)
{
    for (const std::size_t threads : {1, 3}) {
        SCOPED_TRACE(threads);
        JobSetup s;
        s.engine.ReadingThreads = threads;
        std::string list;
        for (int i = 0; i < 6; ++i) {
            const std::string content = Content(i == 0 ? 100 : kBig * i, i);
            s.dir.Write("f" + std::to_string(i) + ".bin", content);
            list += Md5Of(content) + "  f" + std::to_string(i) + ".bin\n";
        }
        const std::string checksumFile = s.dir.Write("set.md5", list);
        OpenWatch watch(s.dir.Path());
        ASSERT_TRUE(watch.Watching());
        s.State().Flags.Kind = JobKind::Verify;
        s.State().Checksums.ChecksumFileName = checksumFile;
        ListDirectoryIntoTree(s.app.Prog, s.tree, "");
        ASSERT_EQ(s.tree.Count(), 7u);
        s.engine.FilesTree = &s.tree;
        s.engine.RunSingleJob();
        EXPECT_EQ(s.view.Codes(), std::vector<EntryOutcome>(6, EntryOutcome::Correct));
        const std::map<std::string, int> opens = watch.Opens();
        for (int i = 0; i < 6; ++i) EXPECT_EQ(opens.at("f" + std::to_string(i) + ".bin"), 1) << i;
    }
}

} // namespace
