/*
 * For each path, in the order given, prints a block of "key: value" lines: the file's facts, read
 * with the loaded configuration's file settings, then three access tests. WithoutFileScheme is
 * applied to the path for the placement and for the access tests, while GetFileInfo and FileKind
 * get the path as written. The exit status is 1 when any path does not exist, and 0 otherwise.
 */
#include "cli/InfoCommand.h"

#include "cli/CommandLine.h"
#include "cli/UsageError.h"
#include "files/AccessTest.h"
#include "files/BoolText.h"
#include "files/FileInfo.h"
#include "files/FileKind.h"
#include "files/PathHelpers.h"
#include "program/Program.h"

#include <iostream>

int RunInfoCommand(Program& program, const CliLine& line)
{
    std::vector<std::string> paths;
    for (const CliItem& item : line.Items) paths.push_back(item.Value);
    if (!line.Refused.empty() || paths.empty()) return UsageError(line, "");
    const FileFactsSettings settings = ReadFileFactsSettings(program.Config);
    bool allExist = true;
    for (std::size_t index = 0; index < paths.size(); ++index) {
        const std::string& path = paths[index];
        const FileFacts info = GetFileInfo(path, settings);
        allExist = allExist && info.Exists;
        // A blank line goes only between blocks, never before the first one or after the last.
        if (index > 0) std::cout << "\n";
        // A bare name lies in the current folder, as "./name" says.
        const bool bare = WithoutFileScheme(path).find('/') == std::string_view::npos;
        const std::string placed = bare ? "./" + std::string(WithoutFileScheme(path)) : path;
        std::cout << "name: " << FileNameOf(placed) << "\n"
                  << "folder: " << FolderOf(placed) << "\n"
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
    // Every path is reported even after a missing one; if one path of three is missing, the result
    // is 1.
    return allExist ? 0 : 1;
}
