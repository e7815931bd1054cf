/*
 * Checks ReplaceFile, which writes a whole file with the permissions asked for through either an
 * unnamed or a named temporary, over an old file or where there was none. Afterwards only the
 * target name may be left in the folder, and a missing parent folder returns ENOENT either way.
 */
#include "platform/ReplaceFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace {

// Names directly in the folder, in listing order; a leftover temporary would show up as a second
// name.
std::vector<std::string> Entries(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    return names;
}

} // namespace

// Either way of writing (the unnamed file, and the named one for file systems without unnamed
// files) gives the whole content with the permissions asked for, and no other name.
TEST(ReplaceFile, BothWaysGiveTheWholeFileAndNoOtherName)
{
    for (const TemporaryNaming naming : {TemporaryNaming::Unnamed, TemporaryNaming::Named}) {
        for (const bool oldFile : {false, true}) {
            SCOPED_TRACE(std::string(naming == TemporaryNaming::Unnamed ? "unnamed" : "named") +
                         (oldFile ? ", over an old file" : ", new file"));
            TempDir dir;
            const std::string path = dir / "record";
            if (oldFile) dir.Write("record", "old content, longer than the new one\n");
            ASSERT_EQ(ReplaceFile(path, "new\n", 0640, naming), 0);
            EXPECT_EQ(ReadFileText(path), "new\n");
            struct stat facts {};
            ASSERT_EQ(::stat(path.c_str(), &facts), 0);
            // Masking with 07777 drops the file type bits, so only the permission bits are
            // compared with 0640.
            EXPECT_EQ(facts.st_mode & 07777, 0640u);
            EXPECT_EQ(Entries(dir.Path()), std::vector<std::string>{"record"});
        }
    }
}

TEST(ReplaceFile, AFolderThatIsNotThereGivesItsError)
{
    TempDir dir;
    for (const TemporaryNaming naming : {TemporaryNaming::Unnamed, TemporaryNaming::Named})
        EXPECT_EQ(ReplaceFile(dir / "gone/record", "new\n", 0644, naming), ENOENT);
}
