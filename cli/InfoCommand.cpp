#include "cli/InfoCommand.h"

#include "cli/CommandLine.h"
#include "files/AccessTest.h"
#include "files/BoolText.h"
#include "files/FileInfo.h"
#include "files/FileKind.h"
#include "files/PathHelpers.h"
#include "platform/CurrentFolder.h"
#include "program/Program.h"

#include <iostream>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The change-into test moves the process; the next relative path must still mean what the
// user meant, so the starting folder is restored after each path.
class CurrentFolderKeeper {
public:
    CurrentFolderKeeper() : m_fd(::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
    ~CurrentFolderKeeper()
    {
        if (m_fd >= 0) ::close(m_fd);
    }
    CurrentFolderKeeper(const CurrentFolderKeeper&) = delete;
    CurrentFolderKeeper& operator=(const CurrentFolderKeeper&) = delete;
    void Restore() const
    {
        if (m_fd >= 0 && !ChangeCurrentFolder(m_fd)) std::cerr << "Error: cannot return to the starting folder\n";
    }

private:
    int m_fd;
};

} // namespace

int RunInfoCommand(Program& program, const CliLine& line)
{
    std::vector<std::string> paths;
    for (const CliItem& item : line.Items) paths.push_back(item.Value);
    if (!line.Refused.empty() || paths.empty()) {
        std::cerr << CommandHelp(*line.Command);
        return 2;
    }
    const FileFactsSettings settings = ReadFileFactsSettings(program.Config);
    const CurrentFolderKeeper startFolder;
    bool allExist = true;
    for (std::size_t index = 0; index < paths.size(); ++index) {
        const std::string& path = paths[index];
        const TFileInfoRec info = GetFileInfo(path, settings);
        allExist = allExist && info.Exists;
        if (index > 0) std::cout << "\n";
        std::cout << "name: " << FileNameOf(path) << "\n"
                  << "folder: " << FolderOf(path) << "\n"
                  << "exists: " << BoolToText(info.Exists) << "\n"
                  << "directory: " << BoolToText(info.IsDirectory) << "\n"
                  << "size: " << info.SizeText << "\n"
                  << "date: " << info.DateText << "\n"
                  << "time: " << info.TimeText << "\n"
                  << "kind: " << FileKind(path) << "\n"
                  << "readable: " << BoolToText(AccessTest(WithoutFileScheme(path), kAccessRead)) << "\n"
                  << "writable: " << BoolToText(AccessTest(WithoutFileScheme(path), kAccessWrite)) << "\n";
        const bool enterable = AccessTest(WithoutFileScheme(path), kAccessChangeInto);
        startFolder.Restore();
        std::cout << "enterable: " << BoolToText(enterable) << "\n";
    }
    std::cout.flush();
    return allExist ? 0 : 1;
}
