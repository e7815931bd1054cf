#include "cli/HashCommand.h"

#include "engine/FileHashing.h"
#include "program/EngineContextFor.h"
#include "program/Program.h"

#include <iostream>

int RunHashCommand(Program& program, const std::vector<std::string>& args)
{
    if (args.size() < 2 || (args[0] != "--crc32" && args[0] != "--md5")) {
        std::cerr << "Usage: quorvane-cli hash --crc32|--md5 FILE...\n";
        return 2;
    }
    const bool crc32 = args[0] == "--crc32";
    EngineContext context = EngineContextFor(program);
    int status = 0;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& name = args[i];
        std::string checksum;
        const FileHashResult result =
            crc32 ? GetFileCRC32(context, AT_FDCWD, name, checksum) : GetFileMD5(context, AT_FDCWD, name, checksum);
        if (result == FileHashResult::Computed) {
            std::cout << checksum << "  " << name << "\n";
        } else {
            std::cerr << "quorvane-cli: " << name << ": " << program.Run.ChecksumRec.IOMessage << "\n";
            status = 1;
        }
    }
    std::cout.flush();
    return status;
}
