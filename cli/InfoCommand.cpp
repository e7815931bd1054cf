#include "cli/InfoCommand.h"

#include "files/AccessTest.h"
#include "files/BoolText.h"
#include "files/FileInfo.h"
#include "files/FileKind.h"
#include "files/PathHelpers.h"
#include "program/Program.h"

#include <iostream>

int RunInfoCommand(Program& program, const std::vector<std::string>& args)
{
    if (args.empty()) {
        std::cerr << "Usage: quorvane-cli info PATH...\n";
        return 2;
    }
    const FileFactsSettings settings = ReadFileFactsSettings(program.Config);
    bool allExist = true;
    for (std::size_t index = 0; index < args.size(); ++index) {
        const std::string& path = args[index];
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
        std::cout << "enterable: " << BoolToText(AccessTest(WithoutFileScheme(path), kAccessChangeInto)) << "\n";
    }
    std::cout.flush();
    return allExist ? 0 : 1;
}
