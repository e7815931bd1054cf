#include "support/ChildProcess.h"
#include "support/CliRun.h"
#include "support/ConfigEnvironment.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include <sys/stat.h>

namespace {

const char* const kUpdated = "Configuration file was successfully updated !";

// Where the command runs: a folder with one good file and its SFV file, and a copy of the
// program with its language files, all reachable by the user the command runs as wherever the
// build lies (a build below a home folder of mode 700 is out of reach for nobody).
class CommandFolder {
public:
    CommandFolder()
    {
        m_dir.Write("data/a.txt", "hello\n");
        m_dir.Write("data/good.sfv", "a.txt 363A3020\n");
        std::filesystem::create_directory(m_dir / "program");
        for (const auto& entry : std::filesystem::directory_iterator(QUORVANE_BIN_DIR)) {
            const std::string name = entry.path().filename().string();
            if (name == "quorvane-cli" || entry.path().extension() == ".nls")
                std::filesystem::copy_file(entry.path(), m_dir / ("program/" + name));
        }
        for (const char* path : {"", "/data", "/data/a.txt", "/data/good.sfv", "/program"})
            HandToChildUser(m_dir.Path() + path);
    }
    ~CommandFolder()
    {
        // The folders a case locked are opened again, so that the whole tree can be removed.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_dir.Path()))
            if (entry.is_directory()) ::chmod(entry.path().c_str(), 0755);
    }
    CommandFolder(const CommandFolder&) = delete;
    CommandFolder& operator=(const CommandFolder&) = delete;

    const TempDir& Dir() const { return m_dir; }

    // Runs the command line with the configuration below `configHome`, as user nobody when
    // asked; gives its exit code and what it printed on either stream.
    CliRun Run(const std::string& configHome, const std::string& arguments, bool asNobody) const
    {
        const std::string output = m_dir / "data/output";
        const ChildResult child = RunInChild(
            [&] {
                ::setenv("XDG_CONFIG_HOME", configHome.c_str(), 1);
                const std::string program = m_dir / "program/quorvane-cli";
                const CliRun run = RunShell(m_dir / "data", "'" + program + "' " + arguments + " 2>&1");
                std::ofstream(output, std::ios::binary) << run.Output;
                return run.ExitCode;
            },
            asNobody);
        return CliRun{ReadFileText(output), child.Exited ? child.ExitCode : -1};
    }

private:
    TempDir m_dir;
};

} // namespace

// A command that cannot do its job for want of a usable configuration ends with 2, says why,
// and never tells of an update that did not reach the disk.
TEST(UnusableConfiguration, TheCommandEndsWithTwoAndClaimsNoUpdate)
{
    struct Case {
        const char* why;
        const char* arguments;
        bool asNobody;
        // Makes the configuration home below `dir` and gives its path.
        std::function<std::string(const TempDir& dir)> prepare;
        const char* reported;
    } const cases[] = {
        {"configuration home below a regular file", "verify good.sfv", false,
         [](const TempDir& dir) { return dir.Write("home", "") + "/config"; }, "Could not create directory"},
        {"configuration folder not writable", "verify good.sfv", true,
         [](const TempDir& dir) {
             std::filesystem::create_directories(dir / "config/quorvane");
             HandToChildUser(dir / "config");
             HandToChildUser(dir / "config/quorvane");
             ::chmod((dir / "config/quorvane").c_str(), 0555);
             return dir / "config";
         },
         "Could not write the configuration file"},
        {"configuration file lacking keys, not writable", "verify good.sfv", true,
         [](const TempDir& dir) {
             const std::string file = dir.Write("config/quorvane/quorvane.cfg", "[Language-Setup]\nItemIndex=0\n");
             for (const char* path : {"config", "config/quorvane", "config/quorvane/quorvane.cfg"})
                 HandToChildUser(dir / path);
             ::chmod(file.c_str(), 0444);
             ::chmod((dir / "config/quorvane").c_str(), 0555);
             return dir / "config";
         },
         "Could not write the configuration file"},
        {"language file lacking a text", "show good.sfv", false,
         [](const TempDir& dir) {
             const std::string language = dir.Write("lacking.nls", "[Info]\nVersion=2.2\n");
             TestProgram program;
             program.Prog.Config.Set<LanguageChoice>(Setting::LanguageChoice, LanguageChoice::CustomFile);
             program.Prog.Config.Set<std::string>(Setting::LanguageFile, language);
             std::filesystem::copy(program.Environment.Dir().Path(), dir / "config",
                                   std::filesystem::copy_options::recursive);
             return dir / "config";
         },
         "The requested entry was not found."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        CommandFolder folder;
        const CliRun run = folder.Run(c.prepare(folder.Dir()), c.arguments, c.asNobody);
        EXPECT_EQ(run.ExitCode, 2) << run.Output;
        EXPECT_NE(run.Output.find(c.reported), std::string::npos) << run.Output;
        EXPECT_EQ(run.Output.find(kUpdated), std::string::npos) << run.Output;
    }
}
