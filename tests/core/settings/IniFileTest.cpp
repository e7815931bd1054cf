#include "settings/IniFile.h"
#include "support/ChildProcess.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::vector<std::string> Entries(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

bool SaveDocument(const std::string& path, Links links, const IniDocument& document)
{
    IniFile file(path, links);
    std::string error;
    return file.Save(document, error);
}

} // namespace

// A kill while the new content is written (here: the file size limit, whose signal ends the
// process at the write that crosses it) leaves the old file as it was and no other name.
TEST(IniFileSave, AWriteKilledHalfwayLeavesTheOldFileAndNothingElse)
{
    std::string text = "[Files]\n";
    for (int index = 0; index < 4000; ++index) text += "file" + std::to_string(index) + ".bin=ok\n";
    const IniDocument large = IniDocument::Parse(text);
    const std::string old = "[Files]\nold.bin=ok\n";
    struct Case {
        const char* why;
        const char* name;
        Links links;
        bool oldFile;
    } const cases[] = {
        {"check record written over an old one", ".checkinfo", Links::Refuse, true},
        {"first configuration file", "quorvane.cfg", Links::Follow, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        TempDir dir;
        const std::string path = dir / c.name;
        if (c.oldFile) dir.Write(c.name, old);
        const ChildResult result = RunInChild(
            [&] {
                const rlimit noCore{0, 0};
                const rlimit fourPages{16384, 16384};
                ::setrlimit(RLIMIT_CORE, &noCore);
                ::setrlimit(RLIMIT_FSIZE, &fourPages);
                SaveDocument(path, c.links, large);
                return 0;
            },
            false);
        EXPECT_EQ(result.Signal, SIGXFSZ);
        EXPECT_EQ(Entries(dir.Path()), c.oldFile ? std::vector<std::string>{c.name} : std::vector<std::string>{});
        if (c.oldFile) {
            EXPECT_EQ(ReadFileText(path), old);
        }
    }
}

// The temporary file of a write that was cut off some other way is removed by the next write of
// the same file; only regular files of exactly its temporary names that have been left alone
// for a while, never another name, a folder or a link.
TEST(IniFileSave, LeftoversOfCutOffWritesAreRemovedAndNothingElse)
{
    enum class Kind { File, Folder, Link };
    struct Entry {
        const char* suffix; // after the file's own name; a name of its own when it starts with "!"
        Kind kind;
        bool old;
        bool removed;
    } const entries[] = {
        {".tmp-Ab12Cd", Kind::File, true, true},        {".tmp-zzzzzz", Kind::File, true, true},
        {".tmp-Xy34Zw", Kind::File, false, false}, // perhaps being written by another process
        {".backup", Kind::File, true, false},           {".tmp-Ab12C", Kind::File, true, false},
        {".tmp-Ab12Cd7", Kind::File, true, false},      {".tmp-Ab.2Cd", Kind::File, true, false},
        {".tmp-Qw12Er", Kind::Folder, true, false},     {".tmp-Lk12Lk", Kind::Link, true, false},
        {"!other.tmp-Ab12Cd", Kind::File, true, false}, {"!writetest", Kind::File, true, false},
    };
    for (const std::string base : {"quorvane.cfg", ".checkinfo"}) {
        SCOPED_TRACE(base);
        TempDir dir;
        std::vector<std::string> kept = {base};
        for (const Entry& entry : entries) {
            const std::string name = entry.suffix[0] == '!' ? std::string(entry.suffix + 1) : base + entry.suffix;
            const std::string path = dir / name;
            if (entry.kind == Kind::File) dir.Write(name, "[Files]\nleft=ok\n");
            const bool made = entry.kind == Kind::File ||
                              (entry.kind == Kind::Folder && ::mkdir(path.c_str(), 0755) == 0) ||
                              (entry.kind == Kind::Link && ::symlink("elsewhere", path.c_str()) == 0);
            ASSERT_TRUE(made) << name;
            if (entry.old) {
                const std::time_t hourAgo = std::time(nullptr) - 3600;
                const timespec times[2] = {{hourAgo, 0}, {hourAgo, 0}};
                ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0);
            }
            if (!entry.removed) kept.push_back(name);
        }
        std::sort(kept.begin(), kept.end());
        IniDocument document;
        document.SetValue("Files", "new.bin", "ok");
        ASSERT_TRUE(SaveDocument(dir / base, base == ".checkinfo" ? Links::Refuse : Links::Follow, document));
        EXPECT_EQ(Entries(dir.Path()), kept);
        EXPECT_EQ(ReadFileText(dir / base), "[Files]\nnew.bin=ok\n");
    }
}

// Users keep their configuration as a link into a folder of dotfiles: a write goes where the
// link leads, and the link stays.
TEST(IniFileSave, AConfigurationReachedThroughALinkStaysALink)
{
    TempDir dir;
    TempDir dotfiles;
    const std::string target = dotfiles.Write("quorvane.cfg", "[Form]\nWidth=756\n");
    const std::string path = dir / "quorvane.cfg";
    ASSERT_EQ(::symlink(target.c_str(), path.c_str()), 0);
    IniFile file(path);
    IniDocument document = file.Load();
    EXPECT_EQ(document.Value("Form", "Width"), "756");
    document.SetValue("Form", "Width", "800");
    std::string error;
    ASSERT_TRUE(file.Save(document, error)) << error;

    struct stat facts {};
    ASSERT_EQ(::lstat(path.c_str(), &facts), 0);
    EXPECT_TRUE(S_ISLNK(facts.st_mode));
    EXPECT_EQ(ReadFileText(target), "[Form]\nWidth=800\n");
    EXPECT_EQ(Entries(dotfiles.Path()), std::vector<std::string>{"quorvane.cfg"});
    EXPECT_EQ(file.Load().Value("Form", "Width"), "800");
}
