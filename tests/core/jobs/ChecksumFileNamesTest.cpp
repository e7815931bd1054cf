#include "jobs/ChecksumFileNames.h"
#include "jobs/JobChoices.h"
#include "records/RunRecords.h"

#include <gtest/gtest.h>

namespace {

TEST(ChecksumFileNames, DefaultNameFromAFileOrTheFolder)
{
    struct Case {
        int mode;
        const char* path;
        bool sfv;
        const char* folder;
        const char* expected;
    };
    const Case cases[] = {
        {1, "/data/disc.iso", true, "", "disc.sfv"}, {1, "/data/archive.tar.gz", false, "", "archive.tar.md5"},
        {2, "", true, "/data/Album", "Album.sfv"},   {2, "", false, "/data/Album.2020/", "Album.md5"},
        {3, "/data/disc.iso", true, "/data", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DefaultChecksumFileName(c.mode, c.path, c.sfv, c.folder), c.expected) << c.mode << " " << c.path;
}

TEST(ChecksumFileNames, MultiNameByOptionAndLayout)
{
    JobEntry node;
    node.Name = "track01.flac";
    node.FilePath = "/music/Album/";
    struct Case {
        int option;
        int box;
        const char* custom;
        const char* expected;
    };
    const Case cases[] = {
        {0, 0, "", "track01.sfv"},      {0, 2, "", "track01.md5"},        {1, 0, "", "Album.sfv"},
        {1, 3, "", "Album.md5"},        {2, 0, "check.sfv", "check.sfv"}, {2, 1, "", "Album.md5"},
        {0, 4, "", "/dest/md5sum.txt"}, {1, 4, "", "/dest/md5sum.txt"},
    };
    for (const Case& c : cases) {
        JobChoices choices;
        choices.FileTypeBox = c.box;
        choices.CustomFileName = c.custom;
        choices.MD5V4DestinationPath = "/dest";
        choices.MD5v4FileName = "md5sum.txt";
        EXPECT_EQ(MultiChecksumFileName(c.option, choices, node), c.expected) << c.option << " " << c.box;
    }
}

TEST(ChecksumFileNames, MultiNamesOfTheLongerDigestsTakeTheirExtension)
{
    JobEntry node;
    node.Name = "track01.flac";
    node.FilePath = "/music/Album/";
    JobChoices choices;
    choices.FileTypeBox = 5; // the plain layout of the longer digests
    EXPECT_EQ(MultiChecksumFileName(0, choices, node, ".sha256"), "track01.sha256");
    choices.FileTypeBox = 6; // their tagged layout
    EXPECT_EQ(MultiChecksumFileName(1, choices, node, ".b2"), "Album.b2");
    // An MD5 layout stays ".md5", whatever digest an earlier list left behind.
    choices.FileTypeBox = 1;
    EXPECT_EQ(MultiChecksumFileName(1, choices, node, ".sha256"), "Album.md5");
}

} // namespace
