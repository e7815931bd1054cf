/*
 * Runs the CLI's job commands (create, verify, tools and create --import) over a small tree and
 * checks their printed lines, exit codes and the checksum files they write. The JobCommands
 * fixture builds data/a.txt, data/with space.bin and data/sub/c.dat in a fresh ConfigEnvironment
 * folder; Cli and Shell run in that folder, and their arguments pass through a shell, so they may
 * hold quotes and redirections. In the cases checked, exit code 1 follows failed, missing, invalid
 * or unwritten entries and 2 a usage or file error. Several tests check files against md5sum,
 * cksfv and rhash in both directions, and some change settings through an in-process Program
 * before the command runs.
 */
#include "cli/Commands.h"
#include "program/Program.h"
#include "scanning/SkipListStore.h"
#include "support/CliRun.h"
#include "support/ConfigEnvironment.h"
#include "support/FileTimes.h"
#include "support/TestHost.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include <sys/stat.h>

namespace {

class JobCommands : public ::testing::Test {
protected:
    JobCommands()
    {
        // A plain create of data lists only the two files of data itself (Passed 2 below), while
        // md5v4 and the tools commands also reach sub/c.dat.
        std::filesystem::create_directories(Dir().Path() + "/data/sub");
        Dir().Write("data/a.txt", "hello\n");
        Dir().Write("data/with space.bin", std::string(70000, 'x'));
        Dir().Write("data/sub/c.dat", "world\n");
    }
    // Every path in a test is relative to this folder, owned by the fixture's ConfigEnvironment
    // and fresh for each test.
    const TempDir& Dir() const { return env.Dir(); }
    CliRun Cli(const std::string& arguments) const { return RunCli(Dir().Path(), arguments); }
    CliRun Shell(const std::string& command) const { return RunShell(Dir().Path(), command); }

    // Members are built before the constructor body runs, so Dir() already works there.
    ConfigEnvironment env;
};

// A quick verify says which files it took from the record, and reads again what changed since
// it was read, within the same second too.
TEST_F(JobCommands, QuickVerifySaysWhatItTookFromTheRecord)
{
    ASSERT_EQ(Cli("create --type sfv --replace data").ExitCode, 0);
    // Old modification times, set before the full verify, let the quick verify below treat both
    // files as unchanged since they were read.
    for (const char* name : {"data/a.txt", "data/with space.bin"}) ASSERT_TRUE(SetModifiedTime(Dir() / name, kLongAgo));
    const CliRun full = Cli("verify data/data.sfv");
    EXPECT_EQ(full.ExitCode, 0) << full.Output;
    EXPECT_NE(full.Output.find("a.txt: OK\n"), std::string::npos) << full.Output;

    // Both entries are expected as checked before, and they still count toward Passed 2.
    const CliRun quick = Cli("verify --quick data/data.sfv");
    EXPECT_EQ(quick.ExitCode, 0) << quick.Output;
    EXPECT_NE(quick.Output.find("a.txt: OK (checked before)\n"), std::string::npos) << quick.Output;
    EXPECT_NE(quick.Output.find("with space.bin: OK (checked before)\n"), std::string::npos) << quick.Output;
    EXPECT_NE(quick.Output.find("Passed 2, Failed 0,"), std::string::npos) << quick.Output;

    // Same size, changed bytes, written right after the previous verify: the quick verify must
    // still read a.txt again and find it FAILED, while the untouched file is again taken from the
    // record.
    Dir().Write("data/a.txt", "HELLO\n"); // the same size
    const CliRun changed = Cli("verify --quick data/data.sfv");
    EXPECT_EQ(changed.ExitCode, 1) << changed.Output;
    EXPECT_NE(changed.Output.find("a.txt: FAILED\n"), std::string::npos) << changed.Output;
    EXPECT_NE(changed.Output.find("with space.bin: OK (checked before)\n"), std::string::npos) << changed.Output;
}

TEST_F(JobCommands, WhatCreateWritesMd5sumAccepts)
{
    // md5v1 and md5v2 both write data.md5, which md5sum -c accepts from inside data; md5v4 writes
    // md5sum.txt with ./-prefixed paths that reach into sub.
    for (const char* type : {"md5v1", "md5v2"}) {
        SCOPED_TRACE(type);
        const CliRun create = Cli(std::string("create --type ") + type + " --replace data");
        EXPECT_EQ(create.ExitCode, 0) << create.Output;
        EXPECT_NE(create.Output.find("a.txt: WRITTEN\n"), std::string::npos);
        const CliRun check = Shell("cd data && md5sum -c data.md5");
        EXPECT_EQ(check.ExitCode, 0) << check.Output;
        EXPECT_NE(check.Output.find("with space.bin: OK"), std::string::npos);
    }
    const CliRun tree = Cli("create --type md5v4 data");
    EXPECT_EQ(tree.ExitCode, 0) << tree.Output;
    const CliRun check = Shell("cd data && md5sum -c md5sum.txt");
    EXPECT_EQ(check.ExitCode, 0) << check.Output;
    EXPECT_NE(check.Output.find("./sub/c.dat: OK"), std::string::npos);
}

TEST_F(JobCommands, WhatMd5sumWritesVerifyAccepts)
{
    // The reverse direction: verify must accept md5sum's lower-case digits and two-space
    // separator, and here the whole output, summary line included, is compared exactly.
    ASSERT_EQ(Shell("cd data && md5sum a.txt 'with space.bin' > list.md5").ExitCode, 0);
    const CliRun verify = Cli("verify --full data/list.md5");
    EXPECT_EQ(verify.ExitCode, 0) << verify.Output;
    EXPECT_EQ(verify.Output, "a.txt: OK\nwith space.bin: OK\nPassed 2, Failed 0, Skipped 0, Missing 0, I/O errors 0\n");
}

TEST_F(JobCommands, VerifyReportsEveryOutcomeAndExitCode)
{
    // Created without --replace in a fresh folder; then one file changes and one is removed,
    // giving one FAILED, one MISSING and exit 1.
    ASSERT_EQ(Cli("create --type sfv data").ExitCode, 0);
    Dir().Write("data/a.txt", "changed\n");
    std::filesystem::remove(Dir().Path() + "/data/with space.bin");
    const CliRun verify = Cli("verify --full data/data.sfv");
    EXPECT_EQ(verify.ExitCode, 1);
    EXPECT_NE(verify.Output.find("a.txt: FAILED\n"), std::string::npos) << verify.Output;
    EXPECT_NE(verify.Output.find("with space.bin: MISSING\n"), std::string::npos);
    EXPECT_NE(verify.Output.find("Passed 0, Failed 1, Skipped 0, Missing 1, I/O errors 0"), std::string::npos);

    // A folder now stands where a.txt was: verifying it yields I/O ERROR with the system's reason,
    // counted apart from failures.
    std::filesystem::remove(Dir().Path() + "/data/a.txt");
    std::filesystem::create_directory(Dir().Path() + "/data/a.txt");
    const CliRun ioError = Cli("verify --full data/data.sfv");
    EXPECT_EQ(ioError.ExitCode, 1);
    EXPECT_NE(ioError.Output.find("a.txt: I/O ERROR (Is a directory)\n"), std::string::npos) << ioError.Output;
    EXPECT_NE(ioError.Output.find("I/O errors 1"), std::string::npos);

    // An SFV holding only a comment block has no entries, which gives exit 1 and a message on
    // standard error; a checksum file that does not exist, or no argument at all, gives 2, and
    // --help alone gives 0.
    Dir().Write("data/empty.sfv", ";!SFV_COMMENT_START\nnothing yet\n;!SFV_COMMENT_END\n");
    const CliRun empty = Cli("verify data/empty.sfv 2>&1");
    EXPECT_EQ(empty.ExitCode, 1);
    EXPECT_NE(empty.Output.find("holds no entries"), std::string::npos) << empty.Output;

    const CliRun unreadable = Cli("verify no-such.sfv 2>&1");
    EXPECT_EQ(unreadable.ExitCode, 2);
    EXPECT_NE(unreadable.Output.find("no-such.sfv: no such file\n"), std::string::npos) << unreadable.Output;
    EXPECT_EQ(Cli("verify").ExitCode, 2);
    EXPECT_EQ(Cli("verify --help").ExitCode, 0);
}

// --quiet leaves out the entries that are OK; --report keeps every entry with the run's facts,
// in a file or as JSON on standard output while the lines go to standard error.
TEST_F(JobCommands, QuietAndReportOutputs)
{
    // md5v1 runs first so data.md5 exists for the verify below; with --quiet, create prints only
    // its summary line.
    ASSERT_EQ(Cli("create --type md5v1 --quiet data").ExitCode, 0);
    EXPECT_EQ(Cli("create --type sfv --quiet data").Output, "Passed 2, Failed 0, Skipped 0, Missing 0, I/O errors 0\n");
    Dir().Write("data/a.txt", "changed\n");
    // Only the failed entry is printed, yet the CSV report holds every entry: rows end in \r\n,
    // entry rows begin with the absolute path, and an exit_code row records 1.
    const CliRun quiet = Cli("verify --full --quiet --report run.csv data/data.md5");
    EXPECT_EQ(quiet.ExitCode, 1);
    EXPECT_EQ(quiet.Output, "a.txt: FAILED\nPassed 1, Failed 1, Skipped 0, Missing 0, I/O errors 0\n");
    const CliRun csv = Shell("cat run.csv");
    EXPECT_NE(csv.Output.find("exit_code,1,,,,,\r\n"), std::string::npos) << csv.Output;
    EXPECT_NE(csv.Output.find("\r\n" + Dir().Path() + "/data/a.txt,failed,"), std::string::npos) << csv.Output;
    EXPECT_NE(csv.Output.find("\r\n" + Dir().Path() + "/data/with space.bin,ok,"), std::string::npos) << csv.Output;

    // The wrong file went to "a.txt.BAD": the scan for missing files finds it gone.
    const CliRun tools = Cli("tools missing --report missing.json data");
    EXPECT_EQ(tools.ExitCode, 1) << tools.Output;
    EXPECT_NE(Shell("cat missing.json").Output.find("/data/a.txt\", \"outcome\": \"missing\""), std::string::npos);

    Dir().Write("data/a.txt", "changed again\n");
    // --report - sends JSON to standard output, so the entry lines go to standard error, captured
    // here in lines.txt; the JSON must open with its program line.
    const CliRun json = Cli("verify --full --report - data/data.md5 2>lines.txt");
    EXPECT_EQ(json.ExitCode, 1);
    EXPECT_EQ(json.Output.rfind("{\n  \"program\": \"Quorvane ", 0), 0u) << json.Output;
    EXPECT_NE(json.Output.find("\"exit_code\": 1"), std::string::npos) << json.Output;
    EXPECT_NE(Shell("cat lines.txt").Output.find("a.txt: FAILED\n"), std::string::npos);

    // Each is refused with 2: a report named run.txt, a report on tools create, and a report in a
    // folder that does not exist.
    EXPECT_EQ(Cli("verify --report run.txt data/data.md5").ExitCode, 2);
    EXPECT_EQ(Cli("tools create --type sfv --report run.csv data").ExitCode, 2);
    EXPECT_EQ(Cli("verify --report no-such-folder/run.csv data/data.md5").ExitCode, 2);
}

TEST_F(JobCommands, VerifyNamesEntriesItCannotJudge)
{
    ASSERT_EQ(Shell("cd data && md5sum * > all.md5 2>/dev/null; md5sum * > all.md5 2>/dev/null; "
                    "echo '0123456789abcdef0123456789abcdeX  a.txt' >> all.md5")
                  .ExitCode,
              0);
    const CliRun verify = Cli("verify --full data/all.md5");
    EXPECT_EQ(verify.ExitCode, 1) << verify.Output;
    // The checksum file listing itself is skipped rather than failed; the totals count it as
    // Skipped 1 and the bad line as Invalid entries 1.
    EXPECT_NE(verify.Output.find("all.md5: SKIPPED (a checksum file or marker of this job"), std::string::npos)
        << verify.Output;
    EXPECT_NE(verify.Output.find("a.txt: INVALID (invalid entry"), std::string::npos) << verify.Output;
    // The line names no file for certain: it is named by its number and text.
    EXPECT_NE(verify.Output.find("\nline 4: 0123456789abcdef0123456789abcdeX  a.txt: INVALID (invalid entry: "),
              std::string::npos)
        << verify.Output;
    EXPECT_NE(verify.Output.find("Passed 2, Failed 0, Skipped 1, Missing 0, I/O errors 0, Invalid entries 1\n"),
              std::string::npos)
        << verify.Output;
    // Verifying must leave the checksum file in place.
    EXPECT_TRUE(std::filesystem::exists(Dir().Path() + "/data/all.md5"));
}

// Names are printed escaped where they must be, and a backslash is escaped too, so that no two
// names print alike; a name without such characters prints as it is.
TEST_F(JobCommands, NoTwoNamesPrintAlike)
{
    // Without escaping, the real tab and the literal text \x09 would print the same; doubling
    // every backslash keeps them apart, as the second and third rows show.
    const struct {
        std::string Name;
        std::string Printed;
    } cases[] = {
        {"t\tab", "t\\x09ab"},
        {"t\\x09ab", "t\\\\x09ab"},
        {"back\\slash\\", "back\\\\slash\\\\"},
        {"plain name.txt", "plain name.txt"},
    };
    std::filesystem::create_directory(Dir().Path() + "/names");
    for (const auto& c : cases) Dir().Write("names/" + c.Name, "hello\n");
    const CliRun create = Cli("create --type sfv names");
    EXPECT_EQ(create.ExitCode, 0) << create.Output;
    const CliRun verify = Cli("verify --full names/names.sfv");
    EXPECT_EQ(verify.ExitCode, 0) << verify.Output;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Printed);
        // Prefixing a newline lets the search match a whole line even when it is the first of the
        // output.
        EXPECT_NE(("\n" + create.Output).find("\n" + c.Printed + ": WRITTEN\n"), std::string::npos) << create.Output;
        EXPECT_NE(("\n" + verify.Output).find("\n" + c.Printed + ": OK\n"), std::string::npos) << verify.Output;
    }
}

TEST_F(JobCommands, ListedNamesThatAreNoFilesSayWhatTheyAre)
{
    // A dangling link is expected as MISSING, while a named pipe and a link to /dev/null are I/O
    // errors that name the kind of file found.
    ASSERT_EQ(Shell("cd data && ln -s nowhere dangling && mkfifo pipe && ln -s /dev/null device").ExitCode, 0);
    Dir().Write("data/odd.sfv", "dangling 0A1B2C3D\npipe 0A1B2C3D\ndevice 0A1B2C3D\n");
    const CliRun verify = Cli("verify --full data/odd.sfv");
    EXPECT_EQ(verify.ExitCode, 1);
    EXPECT_EQ(verify.Output, "dangling: MISSING\n"
                             "pipe: I/O ERROR (not a regular file, a named pipe)\n"
                             "device: I/O ERROR (not a regular file, a character device)\n"
                             "Passed 0, Failed 0, Skipped 0, Missing 1, I/O errors 2\n");
}

// A name that is not UTF-8 is written as the folder holds it, and read back by its bytes
// before any conversion, both from our files and from md5sum's.
TEST_F(JobCommands, NamesThatAreNotUtf8RoundTrip)
{
    // The name holds a byte that is not valid UTF-8 on its own; create counts such names and
    // writes the bytes as the folder holds them, which md5sum -c must then accept.
    Dir().Write("latin/caf\xE9.txt", "hello\n");
    const CliRun create = Cli("create --type md5v1 latin");
    EXPECT_EQ(create.ExitCode, 0) << create.Output;
    EXPECT_NE(create.Output.find("Names kept as on disk (not UTF-8) 1"), std::string::npos) << create.Output;
    EXPECT_EQ(Shell("cd latin && md5sum -c --quiet latin.md5").ExitCode, 0);
    for (const char* list : {"latin.md5", "theirs.md5"}) {
        SCOPED_TRACE(list);
        // md5sum's own list is rebuilt on each pass; the loop checks that verify reads the name
        // from both the program's file and md5sum's.
        ASSERT_EQ(Shell("cd latin && md5sum caf*.txt > theirs.md5").ExitCode, 0);
        const CliRun verify = Cli(std::string("verify --full latin/") + list);
        EXPECT_EQ(verify.ExitCode, 0) << verify.Output;
        EXPECT_NE(verify.Output.find("caf\xE9.txt: OK"), std::string::npos) << verify.Output;
    }
}

TEST_F(JobCommands, TreeFilesAreContinuedByImport)
{
    ASSERT_EQ(Cli("create --type md5v4 data").ExitCode, 0);
    Dir().Write("data/sub/new.dat", "new\n");
    // Import keeps the existing lines, writes only the new file and prints only that name with
    // Passed 1; md5sum then finds ./sub/new.dat in the continued file.
    const CliRun import = Cli("create --type md5v4 --import data");
    EXPECT_EQ(import.ExitCode, 0) << import.Output;
    EXPECT_EQ(import.Output, "new.dat: WRITTEN\nPassed 1, Failed 0, Skipped 0, Missing 0, I/O errors 0\n");
    const CliRun check = Shell("cd data && md5sum -c md5sum.txt");
    EXPECT_EQ(check.ExitCode, 0) << check.Output;
    EXPECT_NE(check.Output.find("./sub/new.dat: OK"), std::string::npos) << check.Output;
}

// A failure names what failed: a checksum file name taken by a folder is no file that exists.
TEST_F(JobCommands, AFailedReplaceSaysWhatFailed)
{
    // A folder takes the checksum file's name, so even with --replace the write fails with exit 2,
    // naming the path and the system error, and the output must not suggest --replace.
    std::filesystem::create_directory(Dir().Path() + "/data/taken.sfv");
    const CliRun create = Cli("create --type sfv --replace --name taken.sfv data 2>&1");
    EXPECT_EQ(create.ExitCode, 2);
    EXPECT_EQ(create.Output.find("use --replace"), std::string::npos) << create.Output;
    EXPECT_NE(create.Output.find(" " + Dir().Path() + "/data/taken.sfv Code : 21 (Is a directory)"), std::string::npos)
        << create.Output;
}

// Jobs move the process from folder to folder; paths still mean what they meant where the
// command started.
TEST_F(JobCommands, EveryPathMeansWhatItMeantWhereTheCommandStarted)
{
    Dir().Write("comment.txt", "said once\n");
    // comment.txt lies in the starting folder, not in data, and its text must reach the written
    // file.
    ASSERT_EQ(Cli("create --type sfv --comment-file comment.txt data").ExitCode, 0);
    EXPECT_NE(ReadFileText(Dir().Path() + "/data/data.sfv").find("said once"), std::string::npos);
    ASSERT_EQ(Cli("create --type md5v1 data/sub").ExitCode, 0);
    // Two checksum files in different folders in one call: the second relative path must still be
    // found from the starting folder after the first job has run in data.
    const CliRun verify = Cli("verify --full data/data.sfv data/sub/sub.md5");
    EXPECT_EQ(verify.ExitCode, 0) << verify.Output;
    EXPECT_NE(verify.Output.find("c.dat: OK"), std::string::npos) << verify.Output;
}

TEST_F(JobCommands, CreateKeepsAnExistingFileUnlessTold)
{
    ASSERT_EQ(Cli("create --type md5v1 --name list data").ExitCode, 0);
    const std::string first = ReadFileText(Dir().Path() + "/data/list.md5");
    // Without --replace a second create of the same name exits 2 and leaves the file byte for
    // byte; after it --import adds only the new file, --replace rewrites, and an unknown type is a
    // usage error.
    const CliRun again = Cli("create --type md5v1 --name list data 2>&1");
    EXPECT_EQ(again.ExitCode, 2);
    EXPECT_EQ(ReadFileText(Dir().Path() + "/data/list.md5"), first);

    Dir().Write("data/new.txt", "hello\n");
    const CliRun import = Cli("create --type md5v1 --name list --import data");
    EXPECT_EQ(import.ExitCode, 0) << import.Output;
    EXPECT_EQ(import.Output, "new.txt: WRITTEN\nPassed 1, Failed 0, Skipped 0, Missing 0, I/O errors 0\n");
    EXPECT_EQ(Cli("create --type md5v1 --name list --replace data").ExitCode, 0);
    EXPECT_EQ(Cli("create --type nope data").ExitCode, 2);
}

TEST_F(JobCommands, ImportContinuesAnEmptyChecksumFileLikeOneWithoutEntries)
{
    // For both formats an empty file is continued as one holding no entries, so import writes both
    // files of data and the verify after it passes 2.
    for (const std::string extension : {"sfv", "md5"}) {
        SCOPED_TRACE(extension);
        const std::string type = extension == "sfv" ? "sfv" : "md5v1";
        Dir().Write("data/list." + extension, ""); // as a kill can leave a new one
        const CliRun import = Cli("create --type " + type + " --name list --import data");
        EXPECT_EQ(import.ExitCode, 0) << import.Output;
        EXPECT_NE(import.Output.find("a.txt: WRITTEN\n"), std::string::npos) << import.Output;
        const CliRun verify = Cli("verify --full data/list." + extension);
        EXPECT_EQ(verify.ExitCode, 0) << verify.Output;
        EXPECT_NE(verify.Output.find("Passed 2, Failed 0"), std::string::npos) << verify.Output;
    }
}

TEST_F(JobCommands, PathsNearTheSystemsLimitAreWrittenAndReadBack)
{
    // Nested folders with long names: the only entry's line is near 4,000 bytes.
    std::string below;
    // Fifteen levels of 255-character names, each with its slash, add 15 × 256 = 3840 bytes to the
    // path, which is why the written file must exceed 3800 bytes.
    for (int level = 0; level < 15; ++level) below += std::string(255, static_cast<char>('a' + level)) + "/";
    Dir().Write("deep/" + below + "f.txt", "hello\n");
    const CliRun create = Cli("create --type md5v4 deep");
    ASSERT_EQ(create.ExitCode, 0) << create.Output;
    ASSERT_GT(ReadFileText(Dir().Path() + "/deep/md5sum.txt").size(), 3800u);
    const CliRun verify = Cli("verify --full deep/md5sum.txt");
    EXPECT_EQ(verify.ExitCode, 0) << verify.Output;
    EXPECT_NE(verify.Output.find("./" + below + "f.txt: OK\n"), std::string::npos) << verify.Output;
}

TEST_F(JobCommands, ImportRefusesAChecksumFileThatIsALink)
{
    // The link points out of data; import refuses it with exit 2, and the target's bytes must stay
    // as written.
    const std::string outside = Dir().Write("outside.md5", "B1946AC92492D2347C6235B4D2611184 a.txt\r\n");
    std::filesystem::create_symlink(outside, Dir().Path() + "/data/data.md5");
    const CliRun import = Cli("create --type md5v1 --import data 2>&1");
    EXPECT_EQ(import.ExitCode, 2);
    EXPECT_NE(import.Output.find("data.md5: is a symbolic link and cannot be continued\n"), std::string::npos)
        << import.Output;
    EXPECT_EQ(ReadFileText(outside), "B1946AC92492D2347C6235B4D2611184 a.txt\r\n");
}

TEST_F(JobCommands, NamesTheLayoutCannotHoldAreReportedWithExitCodeOne)
{
    // A name with a line break fits no layout; one beginning with ; is refused only where it would
    // start an SFV line, while in md5v4 it follows ./ and is written. Each run still writes the
    // other entries, reports the refused names escaped and exits 1.
    Dir().Write("data/x\ny", "other\n");
    Dir().Write("data/sub/;c.dat", "other\n");
    const std::string lineBreak = ": NOT WRITTEN (the name holds a line break)\n";
    const std::string comment =
        ": NOT WRITTEN (a name beginning with \";\" or \"#\" reads as a comment in an SFV file)\n";
    struct Case {
        std::string command;
        std::vector<std::string> lines;
        const char* file;  // what the command writes
        const char* holds; // a line of it
    } const cases[] = {
        {"create --type md5v1 data", {"x\\ny" + lineBreak}, "data/data.md5", " a.txt\r\n"},
        {"create --type md5v1 --import data", {"x\\ny" + lineBreak}, "data/data.md5", " a.txt\r\n"},
        {"create --type md5v4 data", {"x\\ny" + lineBreak}, "data/md5sum.txt", "  ./sub/;c.dat\r\n"},
        {"tools create --type sfv data",
         {Dir().Path() + "/data/x\\ny" + lineBreak, Dir().Path() + "/data/sub/;c.dat" + comment},
         "data/sub/sub.sfv",
         "\r\nc.dat DD3861A8\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        const CliRun run = Cli(c.command);
        EXPECT_EQ(run.ExitCode, 1) << run.Output;
        for (const std::string& line : c.lines) EXPECT_NE(run.Output.find(line), std::string::npos) << run.Output;
        EXPECT_NE(run.Output.find(", Not written " + std::to_string(c.lines.size()) + "\n"), std::string::npos);
        const std::string text = ReadFileText(Dir().Path() + "/" + c.file);
        EXPECT_NE(text.find(c.holds), std::string::npos) << text;
        // Neither raw name may appear in the written file, neither as a line break inside a name
        // nor as a line starting with ;.
        EXPECT_EQ(text.find("x\ny"), std::string::npos) << text;
        EXPECT_EQ(text.find("\n;c.dat"), std::string::npos) << text;
    }
}

} // namespace

namespace {

// command -v exits 0 when the shell can find the tool; its output is discarded.
bool Installed(const char* tool)
{
    return RunShell("/", std::string("command -v ") + tool + " >/dev/null").ExitCode == 0;
}

TEST_F(JobCommands, SfvRoundTripsWithCksfvAndRhash)
{
    // GTEST_SKIP ends the test as skipped when either tool is absent.
    if (!Installed("cksfv") || !Installed("rhash")) GTEST_SKIP() << "cksfv or rhash not installed";
    ASSERT_EQ(Cli("create --type sfv data").ExitCode, 0);
    // Checked in both directions: cksfv and rhash accept the program's SFV, the program verifies
    // the SFV files they write, and rhash accepts the program's md5v1 file.
    EXPECT_EQ(Shell("cd data && cksfv -q -f data.sfv").ExitCode, 0);
    EXPECT_EQ(Shell("cd data && rhash --skip-ok -c data.sfv >/dev/null").ExitCode, 0);

    ASSERT_EQ(
        Shell("cd data && cksfv a.txt 'with space.bin' > cksfv.sfv && rhash --sfv a.txt 'with space.bin' > rhash.sfv")
            .ExitCode,
        0);
    for (const char* file : {"data/cksfv.sfv", "data/rhash.sfv"}) {
        const CliRun verify = Cli(std::string("verify --full ") + file);
        EXPECT_EQ(verify.ExitCode, 0) << verify.Output;
        EXPECT_NE(verify.Output.find("Passed 2, Failed 0"), std::string::npos) << verify.Output;
    }
    ASSERT_EQ(Cli("create --type md5v1 --replace data").ExitCode, 0);
    EXPECT_EQ(Shell("cd data && rhash --md5 --skip-ok -c data.md5 >/dev/null").ExitCode, 0);
}

// Every job command refuses a --jobs value in the same words, above its help, and prints nothing
// else.
TEST_F(JobCommands, AJobsValueOutOfRangeIsRefusedAlike)
{
    const struct {
        const char* arguments;
        const char* command;
    } cases[] = {
        {"create --type sfv --jobs 0 data", "create"},
        {"verify -j 257 data/data.sfv", "verify"},
        {"tools verify --jobs x data", "tools"},
        {"tools create --type sfv -j 1.5 data", "tools"},
    };
    // The first start tells of the configuration it wrote; the cases are later starts.
    ASSERT_EQ(Cli("info data >/dev/null 2>&1").ExitCode, 0);
    // Each refusal must be exactly one line followed by that command's help, with -j taken like
    // --jobs and the values 0, 257, x and 1.5 all refused.
    for (const auto& c : cases) {
        const CliRun run = Cli(std::string(c.arguments) + " 2>&1");
        EXPECT_EQ(run.ExitCode, 2) << c.arguments;
        EXPECT_EQ(run.Output, std::string("quorvane-cli ") + c.command +
                                  ": --jobs takes a number of threads from 1 to 256\n" +
                                  CommandHelp(*FindCommand(c.command)))
            << c.arguments;
    }
}

TEST_F(JobCommands, ToolsOverTrees)
{
    // tools create writes one SFV per folder, named after that folder; running it again without
    // --replace exits 2.
    const CliRun create = Cli("tools create --type sfv data");
    EXPECT_EQ(create.ExitCode, 0) << create.Output;
    EXPECT_TRUE(std::filesystem::exists(Dir().Path() + "/data/data.sfv"));
    EXPECT_TRUE(std::filesystem::exists(Dir().Path() + "/data/sub/sub.sfv"));
    EXPECT_EQ(Cli("tools create --type sfv data 2>/dev/null").ExitCode, 2); // kept, not replaced
    EXPECT_EQ(Cli("tools create --type sfv --replace data").ExitCode, 0);

    {
        // With the file skip list on, skipped files never reach a new checksum file.
        TestHost host;
        // The Program loads the startup settings before saving the skip list, and its scope ends
        // before the CLI command starts and reads the configuration.
        Program program(host);
        LoadSettingsAtStartup(program.Config, program.Lang, program.Startup);
        SaveSkipList(program.Config, SkipListKind::Files, {"*.bin"}, true);
    }
    ASSERT_EQ(Cli("tools create --type md5v1 --replace data").ExitCode, 0);
    // With *.bin on the skip list, with space.bin is left out of the new file while a.txt is kept.
    EXPECT_EQ(ReadFileText(Dir().Path() + "/data/data.md5").find("with space.bin"), std::string::npos);
    EXPECT_NE(ReadFileText(Dir().Path() + "/data/data.md5").find("a.txt"), std::string::npos);

    // tools verify prints absolute paths; removing c.dat then makes tools missing and tools verify
    // exit 1, while an unknown task or folder exits 2.
    const CliRun good = Cli("tools verify data");
    EXPECT_EQ(good.ExitCode, 0) << good.Output;
    EXPECT_NE(good.Output.find("/data/sub/c.dat: OK\n"), std::string::npos) << good.Output;

    std::filesystem::remove(Dir().Path() + "/data/sub/c.dat");
    const CliRun missing = Cli("tools missing data");
    EXPECT_EQ(missing.ExitCode, 1);
    EXPECT_NE(missing.Output.find("/data/sub/c.dat: MISSING\n"), std::string::npos) << missing.Output;
    EXPECT_EQ(Cli("tools verify data").ExitCode, 1);
    EXPECT_EQ(Cli("tools frobnicate data 2>/dev/null").ExitCode, 2);
    EXPECT_EQ(Cli("tools verify no-such-folder 2>/dev/null").ExitCode, 2);
}

// A tree's md5sum.txt is verified and scanned as its other checksum files are; trees that hold
// no checksum file at all are no success. A missing name is printed as verify prints names.
TEST_F(JobCommands, ToolsTakeMd5sumTxtAndSayWhenThereIsNoChecksumFile)
{
    // Before any checksum file exists, both tasks exit 1, say no checksum file and print no
    // summary.
    for (const char* task : {"verify", "missing"}) {
        SCOPED_TRACE(task);
        const CliRun none = Cli(std::string("tools ") + task + " data 2>&1");
        EXPECT_EQ(none.ExitCode, 1);
        EXPECT_NE(none.Output.find("no checksum file"), std::string::npos) << none.Output;
        EXPECT_EQ(none.Output.find("Passed"), std::string::npos) << none.Output;
    }

    // The md5v4 file at the top reaches all three files of data, so tools verify passes 3.
    ASSERT_EQ(Cli("tools create --type md5v4 data").ExitCode, 0);
    const CliRun verify = Cli("tools verify data");
    EXPECT_EQ(verify.ExitCode, 0) << verify.Output;
    EXPECT_NE(verify.Output.find("sub/c.dat: OK\n"), std::string::npos) << verify.Output;
    EXPECT_NE(verify.Output.find("Passed 3, Failed 0"), std::string::npos) << verify.Output;

    std::filesystem::remove(Dir().Path() + "/data/sub/c.dat");
    const CliRun missing = Cli("tools missing data");
    EXPECT_EQ(missing.ExitCode, 1);
    EXPECT_NE(missing.Output.find("sub/c.dat: MISSING\n"), std::string::npos) << missing.Output;
    EXPECT_NE(missing.Output.find("Missing 1,"), std::string::npos) << missing.Output;

    // A tab in a removed name is printed as \x09, as verify prints names.
    Dir().Write("names/t\tab", "tab\n");
    ASSERT_EQ(Cli("tools create --type md5v1 names").ExitCode, 0);
    std::filesystem::remove(Dir().Path() + "/names/t\tab");
    const CliRun escaped = Cli("tools missing names");
    EXPECT_EQ(escaped.ExitCode, 1);
    EXPECT_NE(escaped.Output.find("/names/t\\x09ab: MISSING\n"), std::string::npos) << escaped.Output;
}

// The file skip list keeps its names out of what create writes, as the window's create does,
// when it is switched on; a verify checks every entry its checksum file lists.
TEST_F(JobCommands, CreateLeavesOutWhatTheFileSkipListNames)
{
    // Each call builds its own Program, loads the settings and saves the file skip list, ending
    // before the CLI runs so the command sees the new list.
    const auto SetFileSkipList = [](const std::vector<std::string>& list, bool enabled) {
        TestHost host;
        Program program(host);
        LoadSettingsAtStartup(program.Config, program.Lang, program.Startup);
        SaveSkipList(program.Config, SkipListKind::Files, list, enabled);
    };
    const struct {
        const char* Command;
        std::vector<std::string> List;
        bool Enabled;
        const char* File;
        std::vector<std::string> Absent;
        std::vector<std::string> Present;
    } cases[] = {
        {"create --type sfv --replace data", {"*.bin"}, true, "data/data.sfv", {"with space.bin"}, {"a.txt"}},
        {"create --type sfv --replace data", {"*.bin"}, false, "data/data.sfv", {}, {"a.txt", "with space.bin"}},
        {"create --type md5v1 --replace data", {"a.txt"}, true, "data/data.md5", {"a.txt"}, {"with space.bin"}},
        {"create --type md5v4 --replace data",
         {"*.dat", "a*"},
         true,
         "data/md5sum.txt",
         {"c.dat", "a.txt"},
         {"./with space.bin"}},
        // A folder's node is tested against the file list too.
        {"create --type md5v4 --replace data", {"sub"}, true, "data/md5sum.txt", {"./sub/"}, {"./a.txt"}},
    };
    // Each case sets the list, creates with --replace and searches the written file: with the list
    // off nothing is left out, and the sub pattern drops every ./sub/ entry from md5v4.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Command) + (c.Enabled ? " (on)" : " (off)"));
        SetFileSkipList(c.List, c.Enabled);
        const CliRun create = Cli(c.Command);
        EXPECT_EQ(create.ExitCode, 0) << create.Output;
        const std::string text = ReadFileText(Dir().Path() + "/" + c.File);
        for (const std::string& name : c.Absent) EXPECT_EQ(text.find(name), std::string::npos) << text;
        for (const std::string& name : c.Present) EXPECT_NE(text.find(name), std::string::npos) << text;
    }

    SetFileSkipList({"*.bin"}, true);
    // With the list still on, verify checks both entries of a hand-written SFV, the .bin one
    // included.
    Dir().Write("data/all.sfv", "a.txt 363A3020\nwith space.bin C5614828\n");
    const CliRun verify = Cli("verify --full data/all.sfv");
    EXPECT_EQ(verify.Output, "a.txt: OK\nwith space.bin: OK\nPassed 2, Failed 0, Skipped 0, Missing 0, I/O errors 0\n");
}

// --sounds is taken before the command name, right after it, and among the command's arguments.
// The player of the configuration notes each sound it gets; only the end of the job plays.
TEST_F(JobCommands, SoundsIsTakenAnywhereOnTheLine)
{
    const std::string played = Dir().Path() + "/played";
    // The player script appends its first argument to played, one line per sound it is given.
    const std::string player = Dir().Write("player", "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + played + "'\n");
    ASSERT_EQ(::chmod(player.c_str(), 0755), 0);
    {
        TestHost host;
        Program program(host);
        LoadSettingsAtStartup(program.Config, program.Lang, program.Startup);
        // The SoundEventRec#5 section gets done.wav and is enabled, and
        // FileNameLinuxEditCustomPlayer names the script, all saved before the CLI runs.
        program.Config.WriteConfigString("SoundEventRec#5", "FileName", "done.wav");
        program.Config.WriteConfigString("SoundEventRec#5", "Enabled", "1");
        program.Config.WriteConfigString("LinuxSoundPlayer", "Index", "2");
        program.Config.WriteConfigString("FileNameLinuxEditCustomPlayer", "FileName", player);
    }
    const char* const lines[] = {"--sounds create --type sfv --replace data",
                                 "create --sounds --type sfv --replace data",
                                 "create --type sfv --replace data --sounds", "verify data/data.sfv --sounds"};
    // --sounds stands before the command name, right after it, at the end and after a verify's
    // file; each run must exit 0 and add one done.wav line.
    for (const char* line : lines) {
        const CliRun run = Cli(line);
        EXPECT_EQ(run.ExitCode, 0) << line << "\n" << run.Output;
    }
    // The players go on in the background after each run.
    const std::string expected = "done.wav\ndone.wav\ndone.wav\ndone.wav\n";
    // Polls for up to 2000 × 5 ms = 10 s until the four lines are there, since the players finish
    // after the CLI has exited.
    for (int i = 0; i < 2000 && ReadFileText(played).size() < expected.size(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(ReadFileText(played), expected);
}

} // namespace
