/*
 * Runs the program's command line in a temporary folder alongside the system's coreutils, rhash
 * and shasum tools, over SHA-1, SHA-256, SHA-512 and BLAKE2b lists that the program creates,
 * shows, verifies and hashes. The fixture fills data/ with three files, one of them in a
 * subfolder. Each test calls Cli for the program and Shell for the other tools, with paths
 * relative to the temporary folder, and checks exit codes and output text. The tests that need
 * rhash and shasum skip when either is missing.
 */
#include "support/CliRun.h"
#include "support/ConfigEnvironment.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// The lists of the longer digests on the command line, against the tools that write and read
// them elsewhere (coreutils, rhash, shasum).
namespace {

// Each test gets its own ConfigEnvironment, and its temporary folder holds the data tree.
class DigestListCommands : public ::testing::Test {
protected:
    DigestListCommands()
    {
        // Makes data/ and data/sub in one call, so the writes below have their folders.
        std::filesystem::create_directories(Dir().Path() + "/data/sub");
        Dir().Write("data/a.txt", "hello\n");
        Dir().Write("data/with space.bin", std::string(70000, 'x')); // large enough for the workers
        Dir().Write("data/sub/c.dat", "world\n");
    }
    const TempDir& Dir() const { return env.Dir(); }
    CliRun Cli(const std::string& arguments) const { return RunCli(Dir().Path(), arguments); }
    CliRun Shell(const std::string& command) const { return RunShell(Dir().Path(), command); }

    ConfigEnvironment env;
};

bool Installed(const char* tool)
{
    // Asks the shell whether the tool is on PATH; any nonzero exit from command -v counts as not
    // installed.
    return RunShell("/", std::string("command -v ") + tool + " >/dev/null").ExitCode == 0;
}

TEST_F(DigestListCommands, WhatCreateWritesTheOtherToolsAccept)
{
    if (!Installed("rhash") || !Installed("shasum")) GTEST_SKIP() << "rhash or shasum not installed";
    struct Case {
        const char* options;
        const char* file;
        const char* theirs; // writes the same list
        const char* check;  // reads it
    } const cases[] = {
        {"--type sha1", "data.sha1", "sha1sum", "sha1sum -c"},
        {"--type sha256", "data.sha256", "sha256sum", "sha256sum -c"},
        {"--type sha512", "data.sha512", "sha512sum", "sha512sum -c"},
        {"--type blake2b", "data.b2", "b2sum", "b2sum -c"},
        {"--type sha1 --tag", "data.sha1", "sha1sum --tag", "sha1sum -c"},
        {"--type sha256 --tag", "data.sha256", "sha256sum --tag", "sha256sum -c"},
        {"--type sha512 --tag", "data.sha512", "sha512sum --tag", "sha512sum -c"},
        {"--type blake2b --tag", "data.b2", "b2sum --tag", "b2sum -c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        // --replace lets each row overwrite a list an earlier row wrote under the same name, such
        // as data.sha1 for both the plain and the tagged SHA-1 rows.
        const CliRun create = Cli(std::string("create --replace ") + c.options + " data");
        ASSERT_EQ(create.ExitCode, 0) << create.Output;
        // Byte for byte what the other tool writes, in whatever order the folder listed the files.
        const std::string file(c.file);
        // The other tool is given only the two top-level files, and both sides are sorted before
        // cmp. The match therefore needs create's list to hold exactly those two lines. On failure
        // the program's list is printed.
        EXPECT_EQ(Shell("cd data && " + std::string(c.theirs) + " a.txt 'with space.bin' | sort > ../theirs && sort " +
                        file + " > ../ours && cmp ../theirs ../ours")
                      .ExitCode,
                  0)
            << ReadFileText(Dir().Path() + "/data/" + file);
        // Each list is then read by the row's own checker, by rhash and by shasum. For .b2 lists
        // the shasum entry is the empty string, which the loop skips.
        for (const std::string& check : {std::string(c.check), std::string("rhash --skip-ok -c"),
                                         std::string(file.ends_with(".b2") ? "" : "shasum -c")}) {
            if (check.empty()) continue;
            SCOPED_TRACE(check);
            EXPECT_EQ(Shell("cd data && " + check + " " + file + " >/dev/null").ExitCode, 0);
        }
    }
}

TEST_F(DigestListCommands, WhatTheOtherToolsWriteVerifyAccepts)
{
    if (!Installed("rhash") || !Installed("shasum")) GTEST_SKIP() << "rhash or shasum not installed";
    struct Case {
        const char* write;
        const char* file;
        const char* layout; // the first line of show
    } const cases[] = {
        {"sha1sum", "SHA1SUMS", "SHA-1"},
        {"sha256sum -b", "SHA256SUMS", "SHA-256"},
        {"sha512sum", "SHA512SUMS", "SHA-512"},
        {"b2sum", "B2SUMS", "BLAKE2b"},
        {"b2sum", "list.b2", "BLAKE2b"},
        {"sha256sum --tag", "list.sha256", "SHA-256 tagged"},
        {"b2sum --tag", "list.txt", "BLAKE2b tagged"},
        {"md5sum --tag", "list.md5", "MD5 tagged"},
        {"rhash --sha1", "r.sha1", "SHA-1"},
        {"rhash --sha256 --bsd", "r.sha256", "SHA-256 tagged"},
        {"rhash --sha512", "r.sha512", "SHA-512"},
        {"shasum -a 256", "s.sha256", "SHA-256"},
        {"shasum -a 512 --tag", "s.sha512", "SHA-512 tagged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.write);
        const std::string file = std::string("data/") + c.file;
        // The entries are written with names relative to data/, so they resolve against the list's
        // own folder.
        ASSERT_EQ(Shell(std::string("cd data && ") + c.write + " a.txt 'with space.bin' > " + c.file).ExitCode, 0);
        const CliRun show = Cli("show " + file);
        EXPECT_EQ(show.ExitCode, 0);
        EXPECT_TRUE(show.Output.starts_with(std::string(c.layout) + "\n")) << show.Output;
        const CliRun verify = Cli("verify --full " + file);
        EXPECT_EQ(verify.ExitCode, 0) << verify.Output;
        // The exact output is one OK line per entry followed by the summary counts.
        EXPECT_EQ(verify.Output,
                  "a.txt: OK\nwith space.bin: OK\nPassed 2, Failed 0, Skipped 0, Missing 0, I/O errors 0\n");
        // Each row removes its list, so data/ is left as the row found it.
        std::filesystem::remove(Dir().Path() + "/" + file);
    }
}

TEST_F(DigestListCommands, PlainLinesOf128DigitsAreTakenByTheFilesName)
{
    // The same BLAKE2b lines go into B2SUMS and into a file ending in .sha512. A plain line of 128
    // hex digits fits both digests, so the file name decides which one is used.
    ASSERT_EQ(Shell("cd data && b2sum a.txt > B2SUMS && b2sum a.txt > list.sha512").ExitCode, 0);
    const CliRun blake = Cli("show data/B2SUMS");
    EXPECT_TRUE(blake.Output.starts_with("BLAKE2b\ndigest: BLAKE2b (128 digits without a tag;")) << blake.Output;
    EXPECT_EQ(Cli("verify --full data/B2SUMS").ExitCode, 0);
    // The same lines in a list named for SHA-512 are read as SHA-512, and show says so.
    const CliRun sha = Cli("show data/list.sha512");
    EXPECT_TRUE(sha.Output.starts_with("SHA-512\ndigest: SHA-512 (128 digits without a tag;")) << sha.Output;
    const CliRun wrong = Cli("verify --full data/list.sha512");
    // Checked as SHA-512, the BLAKE2b digest of a.txt does not match, so verify exits with 1 and
    // prints a FAILED line.
    EXPECT_EQ(wrong.ExitCode, 1);
    EXPECT_NE(wrong.Output.find("a.txt: FAILED"), std::string::npos) << wrong.Output;
}

TEST_F(DigestListCommands, OutcomesOfAVerify)
{
    // The list is written before "with space.bin" is overwritten with 'y' bytes, so that entry
    // becomes wrong.
    ASSERT_EQ(Shell("cd data && sha256sum a.txt 'with space.bin' > list.sha256").ExitCode, 0);
    Dir().Write("data/with space.bin", std::string(70000, 'y'));
    // A digest one digit short, a line of another digest, and an absent file.
    ASSERT_EQ(Shell("cd data && sha256sum a.txt | sed 's/^.//;s/a.txt$/short.txt/' >> list.sha256 && "
                    "sha1sum a.txt | sed 's/a.txt/other.txt/' >> list.sha256 && "
                    "sha256sum a.txt | sed 's/a.txt/gone.iso/' >> list.sha256 && "
                    "cp a.txt short.txt && cp a.txt other.txt")
                  .ExitCode,
              0);
    const CliRun verify = Cli("verify --full data/list.sha256");
    EXPECT_EQ(verify.ExitCode, 1);
    EXPECT_NE(verify.Output.find("a.txt: OK\n"), std::string::npos) << verify.Output;
    EXPECT_NE(verify.Output.find("with space.bin: FAILED\n"), std::string::npos) << verify.Output;
    // The bad-file action of the settings, as for MD5: renamed out of the box.
    EXPECT_TRUE(std::filesystem::exists(Dir().Path() + "/data/with space.bin.BAD"));
    EXPECT_NE(verify.Output.find("gone.iso: MISSING\n"), std::string::npos) << verify.Output;
    // Malformed digests are invalid entries, never wrong files.
    EXPECT_NE(verify.Output.find("other.txt: INVALID"), std::string::npos) << verify.Output;
    // Neither malformed entry gets a FAILED line, even though both files exist.
    EXPECT_EQ(verify.Output.find("other.txt: FAILED"), std::string::npos) << verify.Output;
    EXPECT_EQ(verify.Output.find("short.txt: FAILED"), std::string::npos) << verify.Output;
}

TEST_F(DigestListCommands, IgnoreMissingPassesOverAbsentFiles)
{
    // One image downloaded of a list that names ten.
    std::string list;
    ASSERT_EQ(Shell("cd data && sha256sum a.txt > SHA256SUMS").ExitCode, 0);
    // Nine entries of 64 'e' digits have a well-formed SHA-256 length but name images that do not
    // exist.
    for (int index = 0; index < 9; ++index)
        list += std::string(64, 'e') + "  image-" + std::to_string(index) + ".iso\n";
    // They are appended after the real a.txt line, which gives ten entries with only one file
    // present.
    Dir().Write("data/SHA256SUMS", ReadFileText(Dir().Path() + "/data/SHA256SUMS") + list);

    const CliRun ignoring = Cli("verify --ignore-missing data/SHA256SUMS");
    EXPECT_EQ(ignoring.ExitCode, 0) << ignoring.Output;
    // Ignored absent files are not counted as Missing either, so only a.txt's line and a clean
    // summary appear.
    EXPECT_EQ(ignoring.Output, "a.txt: OK\nPassed 1, Failed 0, Skipped 0, Missing 0, I/O errors 0\n");
    // Without --ignore-missing, the nine absent entries make the same list fail.
    EXPECT_EQ(Cli("verify data/SHA256SUMS").ExitCode, 1);

    // A wrong present file still fails.
    Dir().Write("data/a.txt", "changed\n");
    EXPECT_EQ(Cli("verify --full --ignore-missing data/SHA256SUMS").ExitCode, 1);

    // None of the files here: nothing was verified, which is no success.
    Dir().Write("data/none.sha256", list);
    // 2>&1 folds the error message into Output, where the test looks for it.
    const CliRun none = Cli("verify --ignore-missing data/none.sha256 2>&1");
    EXPECT_EQ(none.ExitCode, 1);
    EXPECT_NE(none.Output.find("data/none.sha256: no file was verified\n"), std::string::npos) << none.Output;
}

TEST_F(DigestListCommands, HashPrintsEachDigest)
{
    // For each option, the program's line must equal the other tool's line with its hex digits
    // upper-cased by sed's \U.
    for (const auto& [option, tool] : {std::pair{"--sha1", "sha1sum"}, std::pair{"--sha256", "sha256sum"},
                                       std::pair{"--sha512", "sha512sum"}, std::pair{"--blake2b", "b2sum"}}) {
        SCOPED_TRACE(option);
        const CliRun ours = Cli(std::string("hash ") + option + " data/a.txt");
        EXPECT_EQ(ours.ExitCode, 0);
        const CliRun theirs = Shell(std::string(tool) + " data/a.txt | sed 's/^[0-9a-f]*/\\U&/'");
        EXPECT_EQ(ours.Output, theirs.Output);
    }
    // Two digest options at once end with exit code 2, and a nonexistent file ends with 1.
    EXPECT_EQ(Cli("hash --sha256 --md5 data/a.txt 2>/dev/null").ExitCode, 2);
    EXPECT_EQ(Cli("hash --sha256 data/nothing 2>/dev/null").ExitCode, 1);
}

TEST_F(DigestListCommands, TreesHoldTheirListsByNameAndExtension)
{
    // One list per folder: SHA256SUMS is found by its conventional name and sub/c.sha1 by its
    // extension. tools verify must pass all three files.
    ASSERT_EQ(
        Shell("cd data && sha256sum a.txt 'with space.bin' > SHA256SUMS && cd sub && sha1sum c.dat > c.sha1").ExitCode,
        0);
    const CliRun verify = Cli("tools verify data");
    EXPECT_EQ(verify.ExitCode, 0) << verify.Output;
    EXPECT_NE(verify.Output.find("Passed 3, Failed 0"), std::string::npos) << verify.Output;

    std::filesystem::remove(Dir().Path() + "/data/SHA256SUMS");
    std::filesystem::remove(Dir().Path() + "/data/sub/c.sha1");
    // With the lists removed, tools create writes one tagged BLAKE2b list per folder, named after
    // that folder (data.b2 and sub.b2). b2sum -c accepts them and tools verify reads them back.
    const CliRun create = Cli("tools create --type blake2b --tag data");
    EXPECT_EQ(create.ExitCode, 0) << create.Output;
    EXPECT_EQ(Shell("cd data && b2sum -c data.b2 >/dev/null && cd sub && b2sum -c sub.b2 >/dev/null").ExitCode, 0);
    EXPECT_EQ(Cli("tools verify data").ExitCode, 0);
}

TEST_F(DigestListCommands, NamesTheLayoutCannotHoldAreNotWritten)
{
    // A file name containing a line break, which a one-line entry cannot carry.
    Dir().Write("data/new\nline", "x");
    const CliRun create = Cli("create --type sha256 data");
    EXPECT_EQ(create.ExitCode, 1);
    EXPECT_NE(create.Output.find("NOT WRITTEN (the name holds a line break)"), std::string::npos) << create.Output;
    // The list is still written for the other files, and sha256sum accepts it.
    EXPECT_EQ(Shell("cd data && sha256sum -c --quiet data.sha256").ExitCode, 0);
    // --tag together with md5v1 is rejected as a usage error, exit code 2.
    EXPECT_EQ(Cli("create --type md5v1 --tag data 2>/dev/null").ExitCode, 2);
}

} // namespace
