#include "JobSetup.h"

#include "base/Text.h"
#include "engine/DigestHasher.h"
#include "scanning/DirectoryTree.h"

#include <filesystem>

namespace {

std::string DigestOf(HashKind kind, const std::string& content)
{
    DigestHasher hasher(kind);
    hasher.Update(content.data(), content.size());
    return hasher.DigestText();
}

// A tree verify over an MD5 list, a B2SUMS and a SHA-1 list in tags: every entry is read for its
// own list's digest, also by the workers that read a folder's files before its list is loaded
// (128 digits alone would read as SHA-512 there). Files large enough for the workers; one wrong.
std::vector<EntryOutcome> VerifyThreeLists(std::size_t threads)
{
    JobSetup s;
    s.engine.ReadingThreads = threads;
    struct Folder {
        const char* name;
        const char* list;
        HashKind kind;
    } const folders[] = {{"a-md5", "set.md5", HashKind::Md5},
                         {"b-blake", "B2SUMS", HashKind::Blake2b},
                         {"c-sha1", "x.sha1", HashKind::Sha1}};
    for (const Folder& folder : folders) {
        std::filesystem::create_directories(s.dir / folder.name);
        std::string list;
        for (int index = 0; index < 3; ++index) {
            const std::string name = "f" + std::to_string(index) + ".bin";
            const std::string content(20000 + static_cast<std::size_t>(index) * 1000, static_cast<char>('a' + index));
            s.dir.Write(std::string(folder.name) + "/" + name, index == 1 ? content + "changed" : content);
            const std::string digest = ToLowerAscii(DigestOf(folder.kind, content));
            list +=
                folder.kind == HashKind::Sha1 ? "SHA1 (" + name + ") = " + digest + "\n" : digest + "  " + name + "\n";
        }
        s.dir.Write(std::string(folder.name) + "/" + folder.list, list);
    }
    BuildDirectoryTree(s.app.Prog, s.tree, s.dir.Path(), true);
    s.engine.Choices.Task = ToolsTask::Verify;
    EXPECT_EQ(s.engine.RunMultiJob(s.tree).End, JobEnd::Completed);
    return s.view.Codes();
}

TEST(DigestListJob, ATreeVerifyReadsEachEntryForItsListsDigest)
{
    using enum EntryOutcome;
    const std::vector<EntryOutcome> expected{Correct, Wrong, Correct, Correct, Wrong, Correct, Correct, Wrong, Correct};
    EXPECT_EQ(VerifyThreeLists(1), expected);
    EXPECT_EQ(VerifyThreeLists(3), expected);
}

} // namespace
