/*
 * Checks the CLI's hash command against outside references: its --md5 output must equal md5sum's
 * with the digest digits upper-cased, and its --crc32 value must equal zlib's crc32 of the same
 * bytes. A second test covers a missing file among good ones and a call that names no algorithm.
 */
#include "support/CliRun.h"
#include "support/ConfigEnvironment.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <random>

namespace {

// md5sum's lines with the digits in upper case, as the program writes them.
std::string UpperDigits(const std::string& md5sumOutput)
{
    // Upper-cases the first 32 characters of each line, the width of an MD5 digest in hex, and
    // leaves the name after them as md5sum printed it; line moves to one past the next newline,
    // and the loop stops after the last line, so every line must be at least 32 characters long.
    std::string text = md5sumOutput;
    for (std::size_t line = 0; line < text.size(); line = text.find('\n', line) + 1) {
        std::transform(text.begin() + static_cast<std::ptrdiff_t>(line),
                       text.begin() + static_cast<std::ptrdiff_t>(line + 32),
                       text.begin() + static_cast<std::ptrdiff_t>(line),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        if (text.find('\n', line) == std::string::npos) break;
    }
    return text;
}

} // namespace

TEST(HashCommand, AgreesWithMd5sumAndZlib)
{
    ConfigEnvironment env;
    // A fixed seed makes the 700,000 bytes the same on every run, so a failure can be repeated.
    std::mt19937 random(7);
    std::string data(700'000, '\0');
    for (char& c : data) c = static_cast<char>(random());
    env.Dir().Write("random.bin", data);
    env.Dir().Write("with space; and semicolon.txt", "hello\n");

    // The single quotes keep the name with a space and a semicolon as one argument, both for the
    // program and for md5sum.
    const CliRun md5 = RunCli(env.Dir().Path(), "hash --md5 random.bin 'with space; and semicolon.txt'");
    EXPECT_EQ(md5.ExitCode, 0);
    const CliRun md5sum = RunShell(env.Dir().Path(), "md5sum random.bin 'with space; and semicolon.txt'");
    ASSERT_EQ(md5sum.ExitCode, 0);
    EXPECT_EQ(md5.Output, UpperDigits(md5sum.Output));

    char expected[16];
    // %08lX gives eight upper-case hex digits, zero-padded, followed below by the program's two
    // spaces and the name.
    std::snprintf(expected, sizeof expected, "%08lX",
                  ::crc32(0, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size())));
    const CliRun crc = RunCli(env.Dir().Path(), "hash --crc32 random.bin");
    EXPECT_EQ(crc.Output, std::string(expected) + "  random.bin\n");
}

TEST(HashCommand, UnreadableFileGivesExitCodeOne)
{
    ConfigEnvironment env;
    env.Dir().Write("ok.bin", "abc");
    // The missing file is reported and ok.bin is still hashed, with exit code 1; 2>&1 puts the
    // error text into the captured output. With neither --md5 nor --crc32 the exit code is 2.
    const CliRun run = RunCli(env.Dir().Path(), "hash --crc32 missing.bin ok.bin 2>&1");
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_NE(run.Output.find("missing.bin: No such file or directory"), std::string::npos) << run.Output;
    EXPECT_NE(run.Output.find("352441C2  ok.bin"), std::string::npos) << run.Output;
    EXPECT_EQ(RunCli(env.Dir().Path(), "hash ok.bin").ExitCode, 2);
}
