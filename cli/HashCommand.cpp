/*
 * Prints one "checksum  name" line for each named file, in the order given, after the options have
 * picked a single hash kind. Names are opened relative to the current folder (AT_FDCWD). A file
 * that cannot be hashed gets a message on standard error, taken from the shared list's LastError,
 * and sets the exit status to 1. The remaining files are still hashed.
 */
#include "cli/HashCommand.h"

#include "cli/CommandLine.h"
#include "cli/UsageError.h"
#include "engine/FileHashing.h"
#include "jobs/EngineContextFor.h"
#include "program/Program.h"

#include <iostream>
#include <optional>
#include <utility>

int RunHashCommand(Program& program, const CliLine& line)
{
    static constexpr std::pair<OptionId, HashKind> kKinds[] = {
        {OptionId::Crc32, HashKind::Crc32},   {OptionId::Md5, HashKind::Md5},
        {OptionId::Sha1, HashKind::Sha1},     {OptionId::Sha256, HashKind::Sha256},
        {OptionId::Sha512, HashKind::Sha512}, {OptionId::Blake2b, HashKind::Blake2b},
    };
    std::optional<HashKind> kind;
    std::size_t kindsGiven = 0;
    std::vector<std::string> files;
    for (const CliItem& item : line.Items) {
        if (!item.Option) files.push_back(item.Value);
        // kindsGiven counts changes of kind, not options. "--md5 --md5" counts 1 and passes,
        // "--md5 --sha1" counts 2, and "--md5 --sha1 --md5" counts 3. Any count other than 1,
        // including 0 when no kind is given, is a usage error.
        for (const auto& [id, itsKind] : kKinds) {
            if (!item.Option || item.Option->Id != id) continue;
            kindsGiven += kind != itsKind ? 1 : 0;
            kind = itsKind;
        }
    }
    if (!line.Refused.empty() || kindsGiven != 1 || files.empty()) return UsageError(line, "");
    EngineContext context = EngineContextFor(program);
    int status = 0;
    for (const std::string& name : files) {
        std::string checksum;
        const FileHashResult result = *kind == HashKind::Crc32
                                          ? GetFileCRC32(context, AT_FDCWD, name, checksum)
                                          : GetFileDigest(context, *kind, AT_FDCWD, name, checksum);
        if (result == FileHashResult::Computed) {
            std::cout << checksum << "  " << name << "\n";
        } else {
            std::cerr << "quorvane-cli: " << name << ": " << FileErrorMessage(program.Run.Checksums.LastError) << "\n";
            status = 1;
        }
    }
    std::cout.flush();
    return status;
}
