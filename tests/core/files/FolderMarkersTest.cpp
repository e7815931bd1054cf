/*
 * Tests the "COMPLETE" tag folder, the .checkinfo record and the removal of "-missing" marker
 * files, all in the checksum file's folder of a TestProgram. CompleteTagName builds the tag from
 * the site name, the byte total rounded to whole MiB and the file count. CreateCompleteTag clears
 * old tag folders, makes the new one, logs the outcome and writes .checkinfo even when no tag is
 * made. RemoveMissingMarker deletes name + "-missing". When MarkerFreeFolder is set, each
 * subfolder is listed once and one that held no marker is not looked at again. Names leaving the
 * folder get the same refusal line as the file operations.
 */
#include "files/CheckRecord.h"
#include "files/CompleteTag.h"
#include "files/FileOperations.h"
#include "files/MarkerFiles.h"
#include "support/ChildProcess.h"
#include "support/TempDir.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Same refusal prefix as for delete and rename; here it is followed by the marker's name.
const std::string kRefused = "** Error ** Name leads out of the checksum file's folder, file left untouched : ";

// A folder being completed: the checksum record's folder.
class FolderTest : public ::testing::Test {
protected:
    FolderTest() { app.Prog.Run.Checksums.ChecksumFileFolder = dir.Path(); }
    bool IsFolder(const std::string& name) const { return std::filesystem::is_directory(dir / name); }
    // A tag is made only when the mode is Create; the site name appears on both sides of the tag.
    void EnableTags(const std::string& site)
    {
        app.Prog.Config.Set<CompleteTagMode>(Setting::CompleteTag, CompleteTagMode::Create);
        app.Prog.Config.Set<std::string>(Setting::CompleteTagSiteName, site);
    }

    TestProgram app;
    TempDir dir;
    // Filled by CreateCompleteTag; the tests check only that its Year has four characters.
    CheckRecordInfo checkInfo;
};

} // namespace

TEST(CompleteTag, NameRoundsHalvesToEven)
{
    struct Case {
        const char* site;
        std::int64_t bytes;
        std::int64_t files;
        const char* name;
    } const cases[] = {
        {"ABC", 734003200, 12, "[ABC] - ( 700M 12F - COMPLETE ) - [ABC]"},
        {"My Site", 1572864, 1, "[My Site] - ( 2M 1F - COMPLETE ) - [My Site]"}, // 1.5
        {"My Site", 2621440, 1, "[My Site] - ( 2M 1F - COMPLETE ) - [My Site]"}, // 2.5
        {"My Site", 3670016, 3, "[My Site] - ( 4M 3F - COMPLETE ) - [My Site]"}, // 3.5
        {" x ", 524287, 0, "[ x ] - ( 0M 0F - COMPLETE ) - [ x ]"},
    };
    for (const Case& c : cases) EXPECT_EQ(CompleteTagName(c.site, c.bytes, c.files), c.name);
}

TEST_F(FolderTest, NewTagReplacesOldOnes)
{
    EnableTags("ABC");
    // 1.5 MiB and one good file make the new tag "[ABC] - ( 2M 1F - COMPLETE ) - [ABC]".
    app.Prog.Run.Counters.TotalBytes = 1572864;
    app.Prog.Run.Counters.GoodSingle = 1;
    // "incomplete" and the old tag are removed as old tags. "Complete stuff" fails because it is
    // not empty. ".complete" and "other" stay.
    for (const char* folder :
         {"incomplete", "[ABC] - ( 9M 9F - COMPLETE ) - [ABC]", "Complete stuff", ".complete", "other"})
        ASSERT_EQ(::mkdir((dir / folder).c_str(), 0755), 0);
    dir.Write("Complete stuff/keep.txt", "mine");
    dir.Write("complete.txt", "a file");
    ASSERT_EQ(::mkdir((dir / "target").c_str(), 0755), 0);
    // The link points at a plain folder; symlink_status below checks that the link itself
    // survives, not its target.
    ASSERT_EQ(::symlink("target", (dir / "link-complete").c_str()), 0);

    CreateCompleteTag(app.Prog, checkInfo, true);

    EXPECT_FALSE(IsFolder("incomplete"));
    EXPECT_FALSE(IsFolder("[ABC] - ( 9M 9F - COMPLETE ) - [ABC]"));
    EXPECT_TRUE(IsFolder("[ABC] - ( 2M 1F - COMPLETE ) - [ABC]"));
    for (const char* kept : {"Complete stuff/keep.txt", ".complete", "other", "complete.txt", "link-complete"})
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(dir / kept))) << kept;
    const std::string failed = dir / "Complete stuff";
    // A failed removal is logged and reported to the host, but the new tag is still made
    // afterwards.
    EXPECT_EQ(app.Log.Lines,
              (std::vector<std::string>{"<ERROR> Error removing directory " + failed + "\r\n39 Directory not empty",
                                        "Creating directory tag message ...",
                                        "<Complete> [ABC] - ( 2M 1F - COMPLETE ) - [ABC]"}));
    EXPECT_EQ(app.Host.Errors, std::vector<std::string>{"<Debug> Reomving old \"Complete\" directory failed\r\n" +
                                                        failed + "\r\nError-Code : 39"});
    EXPECT_EQ(checkInfo.Year.size(), 4u);
    // Scanresult=1 is stored for this run, in which no file is missing.
    EXPECT_NE(ReadFileText(dir / ".checkinfo").find("Scanresult=1\n"), std::string::npos);
}

TEST_F(FolderTest, NoTagWhenItCannotOrMustNotBeMade)
{
    struct Case {
        const char* why;
        bool missingFiles;
        CompleteTagMode tag;
        const char* site;
        const char* blocker; // a non-empty folder named like the new tag
        std::vector<std::string> lastLines;
    } const cases[] = {
        {"files are missing",
         true,
         CompleteTagMode::Create,
         "ABC",
         nullptr,
         {"<Info> One ore more files is missing ... No directory tag created"}},
        {"tags switched off",
         false,
         CompleteTagMode::DoNotCreate,
         "ABC",
         nullptr,
         {"Creating of directory tag message is disabled in settings"}},
        {"tag already there",
         false,
         CompleteTagMode::Create,
         "ABC",
         "[ABC] - ( 0M 0F - COMPLETE ) - [ABC]",
         {"<Complete> [ABC] - ( 0M 0F - COMPLETE ) - [ABC]\r\nDirectory already exists"}},
        {"tag cannot be created",
         false,
         CompleteTagMode::Create,
         "A/B",
         nullptr,
         {"Creating directory tag message ...",
          "<Error> I/O Error creating  directory tag message\r\n[A/B] - ( 0M 0F - COMPLETE ) - [A/B]\r\n2 No such file or directory"}},
    };
    // In the "A/B" case the slash makes the tag a path through a folder that does not exist, so
    // creating it fails with code 2.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        app.Log.Lines.clear();
        ::unlink((dir / ".checkinfo").c_str());
        app.Prog.Run.Checksums.MissingFiles = c.missingFiles;
        EnableTags(c.site);
        app.Prog.Config.Set<CompleteTagMode>(Setting::CompleteTag, c.tag);
        // The blocker holds a file, so it cannot be removed as an old tag, and the new tag is
        // reported as already there.
        if (c.blocker) dir.Write(std::string(c.blocker) + "/keep", "x");
        CreateCompleteTag(app.Prog, checkInfo, false);
        // Only the last lastLines.size() log lines are compared, or the whole log if it is
        // shorter.
        const std::vector<std::string> tail(app.Log.Lines.end() -
                                                static_cast<long>(std::min(app.Log.Lines.size(), c.lastLines.size())),
                                            app.Log.Lines.end());
        EXPECT_EQ(tail, c.lastLines);
        EXPECT_TRUE(std::filesystem::exists(dir / ".checkinfo")); // the date is stored in every case
        // Removing the blocker keeps it out of the COMPLETE scan below and out of the next case.
        if (c.blocker) std::filesystem::remove_all(dir / c.blocker);
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
            EXPECT_EQ(entry.path().filename().string().find("COMPLETE"), std::string::npos) << entry.path();
    }
}

TEST_F(FolderTest, MissingMarkerRemoval)
{
    // The marker for a.rar is the empty file "a.rar-missing", found and removed as the log below
    // shows.
    dir.Write("a.rar-missing", "");
    RemoveMissingMarker(app.Prog, "a.rar");
    EXPECT_FALSE(std::filesystem::exists(dir / "a.rar-missing"));
    RemoveMissingMarker(app.Prog, "b.rar"); // no marker: nothing to say
    EXPECT_EQ(app.Log.Lines, (std::vector<std::string>{"Found a \" -missing \" file", "<Info> Delete OK",
                                                       "Successfully removed file \"-missing\""}));

    // The listing of the checksum file's own folder says nothing about its subfolders.
    app.Prog.Run.MarkerFreeFolder = dir.Path() + "/";
    // The checksum folder is marked marker-free, yet a marker in its subfolder is still found and
    // removed.
    dir.Write("deep/d.rar-missing", "");
    RemoveMissingMarker(app.Prog, "deep/d.rar");
    EXPECT_FALSE(std::filesystem::exists(dir / "deep/d.rar-missing"));

    // Outside the folder tree nothing is removed.
    app.Log.Lines.clear();
    ASSERT_EQ(::mkdir((dir / "sub").c_str(), 0755), 0);
    app.Prog.Run.Checksums.ChecksumFileFolder = dir / "sub";
    dir.Write("c.rar-missing", "");
    RemoveMissingMarker(app.Prog, "../c.rar");
    EXPECT_TRUE(std::filesystem::exists(dir / "c.rar-missing"));
    // The refusal names the marker, "../c.rar-missing", not the entry it belongs to.
    EXPECT_EQ(app.Log.Lines, std::vector<std::string>{kRefused + "../c.rar-missing"});
}

// In a folder whose listing held no marker, a plain subfolder is listed once, when the first of
// its files is found good: a subfolder whose listing held none is not looked at again, one that
// holds a marker still gets a look for each file.
TEST_F(FolderTest, EachSubfolderIsListedOnceForMarkers)
{
    app.Prog.Run.MarkerFreeFolder = dir.Path() + "/";
    dir.Write("plain/a.rar", "");
    dir.Write("marked/a.rar-missing", "");
    // plain holds no marker, so its listing records it as marker-free; marked holds one, which is
    // removed.
    RemoveMissingMarker(app.Prog, "./plain/a.rar");
    RemoveMissingMarker(app.Prog, "./marked/a.rar");
    EXPECT_FALSE(std::filesystem::exists(dir / "marked/a.rar-missing"));
    // Markers made after the listing: only the subfolder that held one is looked at again.
    dir.Write("plain/b.rar-missing", "");
    dir.Write("marked/b.rar-missing", "");
    // plain was recorded as holding none, so its new marker is left in place; marked is looked at
    // again and loses its marker.
    RemoveMissingMarker(app.Prog, "./plain/b.rar");
    RemoveMissingMarker(app.Prog, "./marked/b.rar");
    EXPECT_TRUE(std::filesystem::exists(dir / "plain/b.rar-missing"));
    EXPECT_FALSE(std::filesystem::exists(dir / "marked/b.rar-missing"));
    // A name that climbs is looked at each time.
    dir.Write("plain/c.rar-missing", "");
    // A name with ".." is not matched against the remembered folders, so plain is looked at again
    // and c's marker removed.
    RemoveMissingMarker(app.Prog, "plain/../plain/c.rar");
    EXPECT_FALSE(std::filesystem::exists(dir / "plain/c.rar-missing"));
}

TEST_F(FolderTest, MissingMarkerThatCannotBeRemoved)
{
    dir.Write("a.rar-missing", "");
    // A 0555 folder lets the child read the marker but not unlink it.
    ASSERT_EQ(::chmod(dir.Path().c_str(), 0555), 0);
    const ChildResult result = RunInChild(
        [&] {
            // No dialog is asked here: the failed delete is logged, followed by one summary line.
            RemoveMissingMarker(app.Prog, "a.rar");
            const std::vector<std::string> expected{"Found a \" -missing \" file",
                                                    "<Error> Delete file failed !Permission denied",
                                                    "I/O Error appeart : unable to remove \"-missing\" file entry"};
            return app.Log.Lines == expected && app.Host.ErrorDialogs.empty() ? 0 : 1;
        },
        true);
    EXPECT_EQ(result.ExitCode, 0);
}

TEST(MarkerFiles, KnownByTheirNamePart)
{
    struct Case {
        const char* path;
        bool marker;
    } const cases[] = {
        {"/x/.message", true},  {"/x/.checkinfo", true}, {"sub/.directory", true},
        {".message", false}, // a bare name has no name part
        {"/x/.Message", false}, {"/x/a.message", false}, {"/x/.message/", false},
    };
    // Only the exact, case-sensitive names ".message", ".checkinfo" and ".directory" count, and
    // only after a "/". A bare name and a trailing "/" do not.
    for (const Case& c : cases) EXPECT_EQ(IsMarkerFile(c.path), c.marker) << c.path;
}
