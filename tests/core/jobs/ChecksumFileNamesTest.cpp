/*
 * Table-driven checks of how a checksum file's name is derived: DefaultChecksumFileName works from
 * the first file's path or from the folder, and MultiChecksumFileName works from a JobChoices and
 * a JobEntry. Each table is looped with the enum values streamed into the failure message, so a
 * failing row can be told apart.
 */
#include "jobs/ChecksumFileNames.h"
#include "jobs/JobChoices.h"
#include "records/RunRecords.h"

#include <gtest/gtest.h>

namespace {

TEST(ChecksumFileNames, DefaultNameFromAFileOrTheFolder)
{
    // One row holds the naming option, the first file's path, whether the list is SFV (otherwise
    // .md5), the folder and the expected name. Only the last extension is dropped: archive.tar.gz
    // gives archive.tar.md5, and "Album.2020/" still gives Album.md5 despite its dot and trailing
    // slash. Custom gives an empty name here.
    struct Case {
        FileNaming naming;
        const char* path;
        bool sfv;
        const char* folder;
        const char* expected;
    };
    const Case cases[] = {
        {FileNaming::AfterFirstFile, "/data/disc.iso", true, "", "disc.sfv"},
        {FileNaming::AfterFirstFile, "/data/archive.tar.gz", false, "", "archive.tar.md5"},
        {FileNaming::AfterFolder, "", true, "/data/Album", "Album.sfv"},
        {FileNaming::AfterFolder, "", false, "/data/Album.2020/", "Album.md5"},
        {FileNaming::Custom, "/data/disc.iso", true, "/data", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DefaultChecksumFileName(c.naming, c.path, c.sfv, c.folder), c.expected)
            << static_cast<int>(c.naming) << " " << c.path;
}

TEST(ChecksumFileNames, MultiNameByOptionAndLayout)
{
    // FilePath is the folder name plus a trailing slash, and that is where the AfterFolder and
    // fallback rows get "Album".
    JobEntry node;
    node.Name = "track01.flac";
    node.FilePath = "/music/Album/";
    struct Case {
        FileNaming naming;
        ChecksumLayout layout;
        const char* custom;
        const char* expected;
    };
    constexpr FileNaming kFile = FileNaming::AfterFirstFile;
    constexpr FileNaming kFolder = FileNaming::AfterFolder;
    constexpr FileNaming kCustom = FileNaming::Custom;
    // A Custom name is used as given, and an empty one falls back to the folder's name. Md5Tree
    // ignores the naming option and joins TreeFileFolder and TreeFileName.
    const Case cases[] = {
        {kFile, ChecksumLayout::Sfv, "", "track01.sfv"},
        {kFile, ChecksumLayout::Md5Binary, "", "track01.md5"},
        {kFolder, ChecksumLayout::Sfv, "", "Album.sfv"},
        {kFolder, ChecksumLayout::Md5Dashed, "", "Album.md5"},
        {kCustom, ChecksumLayout::Sfv, "check.sfv", "check.sfv"},
        {kCustom, ChecksumLayout::Md5Plain, "", "Album.md5"},
        {kFile, ChecksumLayout::Md5Tree, "", "/dest/md5sum.txt"},
        {kFolder, ChecksumLayout::Md5Tree, "", "/dest/md5sum.txt"},
    };
    for (const Case& c : cases) {
        JobChoices choices;
        choices.Naming = c.naming;
        choices.Layout = c.layout;
        choices.CustomFileName = c.custom;
        choices.TreeFileFolder = "/dest";
        choices.TreeFileName = "md5sum.txt";
        EXPECT_EQ(MultiChecksumFileName(choices, node), c.expected)
            << static_cast<int>(c.naming) << " " << static_cast<int>(c.layout);
    }
}

TEST(ChecksumFileNames, MultiNamesOfTheLongerDigestsTakeTheirExtension)
{
    JobEntry node;
    node.Name = "track01.flac";
    node.FilePath = "/music/Album/";
    JobChoices choices;
    choices.Layout = ChecksumLayout::DigestPlain;
    choices.Naming = FileNaming::AfterFirstFile;
    // For the digest layouts, the extension passed as the third argument replaces the entry's own
    // extension.
    EXPECT_EQ(MultiChecksumFileName(choices, node, ".sha256"), "track01.sha256");
    choices.Layout = ChecksumLayout::DigestTagged;
    choices.Naming = FileNaming::AfterFolder;
    EXPECT_EQ(MultiChecksumFileName(choices, node, ".b2"), "Album.b2");
    // An MD5 layout stays ".md5", whatever digest an earlier list left behind.
    choices.Layout = ChecksumLayout::Md5Plain;
    EXPECT_EQ(MultiChecksumFileName(choices, node, ".sha256"), "Album.md5");
}

} // namespace
