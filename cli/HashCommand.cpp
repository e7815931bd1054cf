#include "cli/HashCommand.h"

#include "cli/CommandLine.h"
#include "cli/UsageError.h"
#include "engine/FileHashing.h"
#include "jobs/EngineContextFor.h"
#include "program/Program.h"

#include <iostream>

int RunHashCommand(Program& program, const CliLine& line)
{
    bool crc32 = false;
    bool md5 = false;
    std::vector<std::string> files;
    for (const CliItem& item : line.Items) {
        if (!item.Option) files.push_back(item.Value);
        crc32 = crc32 || (item.Option && item.Option->Id == OptionId::Crc32);
        md5 = md5 || (item.Option && item.Option->Id == OptionId::Md5);
    }
    if (!line.Refused.empty() || crc32 == md5 || files.empty()) return UsageError(line, "");
    EngineContext context = EngineContextFor(program);
    int status = 0;
    for (const std::string& name : files) {
        std::string checksum;
        const FileHashResult result =
            crc32 ? GetFileCRC32(context, AT_FDCWD, name, checksum) : GetFileMD5(context, AT_FDCWD, name, checksum);
        if (result == FileHashResult::Computed) {
            std::cout << checksum << "  " << name << "\n";
        } else {
            std::cerr << "quorvane-cli: " << name << ": " << program.Run.Checksums.IOMessage << "\n";
            status = 1;
        }
    }
    std::cout.flush();
    return status;
}
