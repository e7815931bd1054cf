/*
 * Tests the skip lists three ways: how one entry matches file and directory names, how a list and
 * its on/off switch survive a save and load through the config store, and how ApplySkipListToTree
 * prunes a JobTree. The matching tables fix the behaviour row by row, and files and directories
 * follow different rules for the same kind of entry. Pruning is checked against a slow reference
 * on seeded random trees, so any difference in removed count, node order or parent links is
 * reported with its round number.
 */
#include "scanning/SkipListMatching.h"
#include "scanning/SkipListStore.h"
#include "scanning/SkipListTree.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <random>

namespace {

using Names = std::vector<std::string>;

// Names the entry must accept and names it must reject; either list may be empty.
struct MatchCase {
    std::string Entry;
    Names Matching;
    Names NotMatching;
};

// Prints only the entry, because the failure messages inside the tests already name the offending
// name.
void PrintTo(const MatchCase& c, std::ostream* out)
{
    *out << "entry \"" << c.Entry << "\"";
}

class FileSkipListMatch : public ::testing::TestWithParam<MatchCase> {};
class DirectorySkipListMatch : public ::testing::TestWithParam<MatchCase> {};

TEST_P(FileSkipListMatch, Names)
{
    const MatchCase& c = GetParam();
    for (const std::string& name : c.Matching)
        EXPECT_TRUE(MatchesFileSkipList(name, {c.Entry})) << c.Entry << " / " << name;
    for (const std::string& name : c.NotMatching)
        EXPECT_FALSE(MatchesFileSkipList(name, {c.Entry})) << c.Entry << " / " << name;
}

TEST_P(DirectorySkipListMatch, Names)
{
    const MatchCase& c = GetParam();
    for (const std::string& name : c.Matching)
        EXPECT_TRUE(MatchesDirectorySkipList(name, {c.Entry})) << c.Entry << " / " << name;
    for (const std::string& name : c.NotMatching)
        EXPECT_FALSE(MatchesDirectorySkipList(name, {c.Entry})) << c.Entry << " / " << name;
}

// These rows, not a general wildcard reading, define the file rules. "*.nfo" accepts "INFO.NFO"
// while "*.NFO" accepts nothing. "*" accepts only the dot-free names listed, and "*.*" rejects
// "a.txt". Exact names such as "Thumbs.db" are case-sensitive, and an empty entry matches nothing,
// not even an empty name.
INSTANTIATE_TEST_SUITE_P(
    Entries, FileSkipListMatch,
    ::testing::Values(MatchCase{"*.nfo", {"info.nfo", "INFO.NFO", "a.b.nfo"}, {"nfo", "info.nfo.bak", "info.nf"}},
                      MatchCase{"*.NFO", {}, {"info.nfo", "INFO.NFO"}},
                      MatchCase{"*", {"README", "Sample", "/films/Sample"}, {"a.txt", ".hidden"}},
                      MatchCase{"Thumbs.db", {"Thumbs.db"}, {"thumbs.db", "MyThumbs.db", "Thumbs.db.old"}},
                      MatchCase{"sample*", {"sample.mkv", "sample-x.rar", "sample"}, {"mysample.mkv", "Sample.mkv"}},
                      MatchCase{"a*b", {"ab", "abc.txt"}, {"axb", "a"}}, MatchCase{"*.*", {}, {"a.txt", "a"}},
                      MatchCase{"", {}, {"", "a.txt", "a"}}));

// Directory rules differ from the file ones. "Sample" accepts "MySample" and a full path ending in
// Sample, but not "Samples" or "SampleX". "CD*" accepts "ACDC" and "Bonus-CD2", "*tmp" accepts
// every name tried, and an empty entry accepts nothing.
INSTANTIATE_TEST_SUITE_P(Entries, DirectorySkipListMatch,
                         ::testing::Values(MatchCase{"Sample",
                                                     {"Sample", "MySample", "/films/Movies/Sample"},
                                                     {"Samples", "sample", "SampleX"}},
                                           MatchCase{"CD*", {"CD1", "Bonus-CD2", "ACDC", "CD"}, {"cd1", "C D"}},
                                           MatchCase{"*tmp", {"anything", "x", "tmp"}, {}},
                                           MatchCase{"a*b*c", {"xa", "a"}, {"b", "A"}},
                                           MatchCase{"", {}, {"Sample", "x"}}));

// A name is skipped as soon as any one entry matches, and an empty list skips nothing.
TEST(SkipListMatch, AnyEntryOfTheListCounts)
{
    const Names files{"Thumbs.db", "*.nfo", "sample*"};
    EXPECT_TRUE(MatchesFileSkipList("x.nfo", files));
    EXPECT_TRUE(MatchesFileSkipList("sample.avi", files));
    EXPECT_FALSE(MatchesFileSkipList("movie.avi", files));
    EXPECT_FALSE(MatchesFileSkipList("movie.avi", {}));
    EXPECT_TRUE(MatchesDirectorySkipList("Extras", {"Sample", "Extras"}));
    EXPECT_FALSE(MatchesDirectorySkipList("Extra", {"Sample", "Extras"}));
}

// Saving writes the entries first and the Enabled flag after them. Loading replaces whatever the
// target vector held, which is why "stale" must disappear.
TEST(SkipListStore, RoundTripWritesEnabledAfterTheList)
{
    TestProgram app;
    ConfigStore& config = app.Prog.Config;
    SaveSkipList(config, SkipListKind::Directories, {"Sample", "CD*"}, true);
    SaveSkipList(config, SkipListKind::Files, {"*.nfo"}, false);

    Names dirs;
    Names files{"stale"};
    LoadDirectorySkipList(config, dirs);
    LoadFileSkipList(config, files);
    EXPECT_EQ(dirs, (Names{"Sample", "CD*"}));
    EXPECT_EQ(files, (Names{"*.nfo"}));
    EXPECT_TRUE(SkipListEnabled(config, SkipListKind::Directories));
    EXPECT_FALSE(SkipListEnabled(config, SkipListKind::Files));

    // A shorter list leaves no entries of the longer one behind, and the switch survives.
    SaveSkipList(config, SkipListKind::Directories, {"Extras"}, true);
    LoadDirectorySkipList(config, dirs);
    EXPECT_EQ(dirs, (Names{"Extras"}));
    EXPECT_TRUE(SkipListEnabled(config, SkipListKind::Directories));

    // Reads the raw config file to check the layout inside [SkipListDirs]. Entry0 must come before
    // Enabled, and the earlier second entry must not be left behind.
    const std::string text = ReadFileText(app.Environment.ConfigFile());
    const std::size_t section = text.find("[SkipListDirs]");
    ASSERT_NE(section, std::string::npos);
    EXPECT_LT(text.find("Entry0=Extras", section), text.find("Enabled=1", section));
    EXPECT_EQ(text.find("Entry1", section), std::string::npos);
}

// An entry whose text is "-1" ends the list, so "b", stored after it, is never loaded back.
TEST(SkipListStore, MinusOneEndsTheStoredList)
{
    TestProgram app;
    ConfigStore& config = app.Prog.Config;
    SaveSkipList(config, SkipListKind::Files, {"a", "-1", "b"}, true);
    Names files;
    LoadFileSkipList(config, files);
    EXPECT_EQ(files, (Names{"a"}));
}

// Deleting the first matching node and starting over until no node matches.
std::size_t QuadraticReference(JobTree& tree, const Names& list, SkipListKind kind)
{
    std::size_t removed = 0;
    // Each removal renumbers the nodes, so the search restarts from index 0 after every deletion,
    // which is what makes this reference quadratic.
    for (;;) {
        std::size_t first = JobTree::NoParent;
        for (std::size_t index = 0; index < tree.Count() && first == JobTree::NoParent; ++index) {
            const bool match = kind == SkipListKind::Directories ? MatchesDirectorySkipList(tree[index].Text, list)
                                                                 : MatchesFileSkipList(tree[index].Text, list);
            if (match) first = index;
        }
        if (first == JobTree::NoParent) return removed;
        // The count RemoveIf returns is added up. The CurrentEntry test below shows that a removed
        // folder's child counts too.
        removed += tree.RemoveIf([&](std::size_t index, const JobTree::Node&) { return index == first; });
    }
}

JobTree RandomTree(std::mt19937& random, std::size_t count)
{
    static const Names kTexts{"Sample",    "MySample",   "Samples", "CD1", "ACDC", "info.nfo",    "INFO.NFO",
                              "movie.avi", "sample.mkv", "README",  "a",   "tmp",  "/data/Sample"};
    JobTree tree;
    for (std::size_t index = 0; index < count; ++index) {
        // Parents are always drawn from earlier indexes, so every parent precedes its children.
        // Index 0, and otherwise about one node in five, starts a new root, and the short-circuit
        // keeps random() % index from ever dividing by zero.
        const std::size_t parent =
            index == 0 || static_cast<std::size_t>(random()) % 5 == 0 ? JobTree::NoParent : random() % index;
        const std::string text = kTexts[random() % kTexts.size()];
        auto record = std::make_unique<JobEntry>();
        record->Name = text;
        tree.Append(parent, text, std::move(record));
    }
    return tree;
}

// Flattens the tree into "text<parent" strings in index order, so comparing two results checks
// texts, order and parent links at once.
Names TextsWithParents(const JobTree& tree)
{
    Names texts;
    for (const auto& node : tree)
        texts.push_back(node.Text + "<" +
                        (node.Parent == JobTree::NoParent ? std::string("-") : std::to_string(node.Parent)));
    return texts;
}

TEST(SkipListTree, OnePassGivesTheResultOfDeletingTheFirstMatchAndStartingOver)
{
    TestProgram app;
    // A fixed seed makes every run build the same trees, so a failing round can be repeated.
    std::mt19937 random(20261214);
    const std::vector<std::pair<Names, SkipListKind>> lists{{{"Sample"}, SkipListKind::Directories},
                                                            {{"CD*", "tmp"}, SkipListKind::Directories},
                                                            {{"*.nfo", "sample*"}, SkipListKind::Files},
                                                            {{"*"}, SkipListKind::Files},
                                                            {{"*tmp"}, SkipListKind::Directories}};
    for (int round = 0; round < 200; ++round) {
        const auto& [list, kind] = lists[round % lists.size()];
        const std::size_t count = 1 + random() % 60;
        // Two generators on one drawn seed build two identical trees, one for ApplySkipListToTree
        // and one for the reference.
        const auto seed = static_cast<std::uint32_t>(random());
        std::mt19937 first(seed);
        std::mt19937 second(seed);
        JobTree tree = RandomTree(first, count);
        JobTree reference = RandomTree(second, count);

        const std::size_t removed = ApplySkipListToTree(app.Prog, tree, list, kind);
        EXPECT_EQ(removed, QuadraticReference(reference, list, kind));
        ASSERT_EQ(TextsWithParents(tree), TextsWithParents(reference)) << "round " << round;
    }
}

TEST(SkipListTree, CurrentRecordIsForgottenWhenItsNodeGoes)
{
    TestProgram app;
    JobTree tree;
    const std::size_t root = tree.Append(JobTree::NoParent, "/films", std::make_unique<JobEntry>());
    const std::size_t sample = tree.Append(root, "Sample", std::make_unique<JobEntry>());
    tree.Append(sample, "clip.avi", std::make_unique<JobEntry>());
    const std::size_t kept = tree.Append(root, "movie.avi", std::make_unique<JobEntry>());

    app.Prog.Run.CurrentEntry = tree.Data(kept);
    // Removing "Sample" also removes its child clip.avi, hence 2. movie.avi then becomes index 1,
    // the last node, and CurrentEntry must still point at its record.
    EXPECT_EQ(ApplySkipListToTree(app.Prog, tree, {"Sample"}, SkipListKind::Directories), 2u);
    EXPECT_EQ(app.Prog.Run.CurrentEntry, tree.Data(tree.Count() - 1)) << "a kept record stays current";

    // A new "Sample" under the root is made current. As a file entry, "Sample" matches it exactly,
    // and removing the current record must reset CurrentEntry to null.
    tree.Append(0, "Sample", std::make_unique<JobEntry>());
    app.Prog.Run.CurrentEntry = tree.Data(tree.Count() - 1);
    EXPECT_EQ(ApplySkipListToTree(app.Prog, tree, {"Sample"}, SkipListKind::Files), 1u);
    EXPECT_EQ(app.Prog.Run.CurrentEntry, nullptr);
    // An empty list removes nothing, leaving only the root and movie.avi.
    EXPECT_EQ(ApplySkipListToTree(app.Prog, tree, {}, SkipListKind::Files), 0u);
    EXPECT_EQ(tree.Count(), 2u);
}

} // namespace
