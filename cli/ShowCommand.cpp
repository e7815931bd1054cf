#include "cli/ShowCommand.h"

#include "base/Text.h"
#include "checksumfile/ChecksumFileReader.h"
#include "checksumfile/ChecksumLayout.h"
#include "cli/CommandLine.h"
#include "cli/UsageError.h"
#include "files/CheckRecordInfo.h"
#include "files/PathHelpers.h"
#include "platform/CurrentFolder.h"
#include "program/Program.h"

#include <iostream>

namespace {

// The reader takes the checksum file's folder from the path, and a bare name has none, so a
// relative path is made full against the current folder first.
std::string FullPath(const std::string& path)
{
    return JoinedPath(CurrentFolderPath(), path);
}

} // namespace

int RunShowCommand(Program& program, const CliLine& line)
{
    if (!line.Refused.empty() || line.Items.size() != 1) return UsageError(line, "");

    ChecksumList& rec = program.Run.Checksums;
    InitChecksumLists(rec);
    CheckRecordInfo checkInfo;
    if (!LoadChecksumFile(program, FullPath(line.Items.front().Value), checkInfo)) {
        std::cerr << ReplaceAll(FileErrorNote(rec.LastError), "\r\n", "\n") << std::endl;
        return 2;
    }
    std::cout << LayoutName(rec.Layout, rec.Digest) << "\n";
    // b2sum and sha512sum write the same plain lines: say which digest the name made of them.
    if (rec.DigestTakenByLength)
        std::cout << (rec.Digest == HashKind::Blake2b
                          ? "digest: BLAKE2b (128 digits without a tag; the file's name is that of a BLAKE2b list)\n"
                          : "digest: SHA-512 (128 digits without a tag; BLAKE2b lists are named *.b2, B2SUMS or "
                            "*.blake2b)\n");
    for (std::size_t index = 0; index < rec.FileName.size(); ++index)
        std::cout << rec.Checksum[index] << " " << rec.FileName[index] << "\n";
    for (const std::string& comment : rec.Comments) std::cout << "comment: " << comment << "\n";
    for (const std::string& missing : rec.MissingFileList) std::cout << "missing: " << missing << "\n";
    std::cout.flush();
    FreeChecksumLists(rec);
    return 0;
}
