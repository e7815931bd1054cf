/*
 * Checks FindChecksumFiles over folders built from a list of names, where a name ending in a slash
 * becomes a folder. The flags it sets are compared with the case table. The names it keeps are
 * compared with the last visible regular file of each extension in the folder's own listing order.
 */
#include "scanning/ChecksumFileSearch.h"
#include "scanning/FolderEntries.h"
#include "support/TempDir.h"
#include "support/TestHost.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>

namespace {

// Found and the four flags are the expected results; in the table, SfvAndMd5 is set only for
// exactly one .sfv and one .md5, and MoreThanOne when either kind appears twice.
struct SearchCase {
    std::vector<std::string> Files;
    bool Found;
    bool SfvAndMd5;
    bool MoreThanOne;
    bool OneSfv;
    bool OneMd5;
};

// Lets gtest print a case as its file names instead of raw bytes.
void PrintTo(const SearchCase& c, std::ostream* out)
{
    *out << "files";
    for (const std::string& name : c.Files) *out << " " << name;
}

class ChecksumFileSearch : public ::testing::TestWithParam<SearchCase> {};

// The last name of the given extension in the folder's listing order.
std::string LastListed(const std::string& folder, const std::string& extension)
{
    std::string last;
    // Only the last four characters are compared, case-sensitively, so .sfv and .SFV are asked for
    // separately; hidden names and anything but regular files are skipped.
    for (const FolderEntry& entry : ListFolderEntries(folder))
        if (entry.Type == EntryType::File && !entry.Hidden && entry.Name.size() > 4 &&
            entry.Name.substr(entry.Name.size() - 4) == extension)
            last = entry.Name;
    return last;
}

TEST_P(ChecksumFileSearch, ReportsWhatTheFolderHolds)
{
    const SearchCase& c = GetParam();
    TempDir dir;
    for (const std::string& name : c.Files) {
        if (name.ends_with("/")) std::filesystem::create_directories(dir / name);
        else dir.Write(name, "x");
    }
    TestHost host;
    ChecksumFilesFound result;
    // A stale value shows whether the search clears the name when no .sfv is found.
    result.SfvFileName = "stale";
    EXPECT_EQ(FindChecksumFiles(host, dir.Path(), result), c.Found);
    EXPECT_EQ(result.SfvAndMd5, c.SfvAndMd5);
    EXPECT_EQ(result.MoreThanOne, c.MoreThanOne);
    EXPECT_EQ(result.OneSfv, c.OneSfv);
    EXPECT_EQ(result.OneMd5, c.OneMd5);
    // No case holds both .sfv and .SFV files, so one of the two parts is empty.
    EXPECT_EQ(result.SfvFileName, LastListed(dir.Path(), ".sfv") + LastListed(dir.Path(), ".SFV"));
    EXPECT_EQ(result.Md5FileName, LastListed(dir.Path(), ".md5"));
}

INSTANTIATE_TEST_SUITE_P(Folders, ChecksumFileSearch,
                         ::testing::Values(SearchCase{{}, false, false, false, false, false},
                                           SearchCase{{"a.bin", "b.txt"}, false, false, false, false, false},
                                           SearchCase{{"a.sfv", "b.sfv", "c.md5"}, true, false, true, false, true},
                                           SearchCase{{"a.sfv", "c.md5"}, true, true, false, true, false},
                                           SearchCase{{"X.SFV"}, true, false, false, true, false},
                                           SearchCase{{"c.md5", "d.md5", "e.sfv"}, true, false, true, true, false},
                                           SearchCase{{".x.sfv", "y.md5"}, true, false, false, false, true},
                                           SearchCase{{"dir.sfv/", "sub/a.sfv"}, false, false, false, false, false}));

TEST(ChecksumFileSearchFolder, WorksWithAndWithoutTrailingDelimiter)
{
    TempDir dir;
    dir.Write("one.md5", "x");
    TestHost host;
    ChecksumFilesFound withDelimiter;
    ChecksumFilesFound without;
    EXPECT_TRUE(FindChecksumFiles(host, dir.Path() + "/", withDelimiter));
    EXPECT_TRUE(FindChecksumFiles(host, dir.Path(), without));
    EXPECT_EQ(withDelimiter.Md5FileName, "one.md5");
    EXPECT_TRUE(without.OneMd5);
    ChecksumFilesFound none;
    EXPECT_FALSE(FindChecksumFiles(host, dir / "absent", none));
}

} // namespace
