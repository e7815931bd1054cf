#include "cli/ShowCommand.h"

#include "base/Text.h"
#include "checksumfile/ChecksumFileReader.h"
#include "checksumfile/ChecksumLayout.h"
#include "files/CheckInfoFileRec.h"
#include "program/Program.h"

#include <iostream>

#include <unistd.h>

namespace {

// The reader takes the checksum file's folder from the path, and a bare name has none, so a
// relative path is made full against the current folder first.
std::string FullPath(const std::string& path)
{
    if (path.starts_with('/')) return path;
    std::string folder(4096, '\0');
    if (!::getcwd(folder.data(), folder.size())) return path;
    folder.resize(folder.find('\0'));
    return (folder == "/" ? folder : folder + "/") + path;
}

} // namespace

int RunShowCommand(Program& program, const std::vector<std::string>& args)
{
    if (args.size() != 1) {
        std::cerr << "Usage: quorvane-cli show FILE\n";
        return 2;
    }

    TChecksumRec& rec = program.Run.ChecksumRec;
    InitChecksumLists(rec);
    TCheckInfoFileRec checkInfo;
    if (!NewReadChecksum(program, FullPath(args.front()), checkInfo)) {
        std::cerr << ReplaceAll(rec.IONote, "\r\n", "\n") << std::endl;
        return 2;
    }
    std::cout << LayoutName(rec.FileType) << "\n";
    for (std::size_t index = 0; index < rec.FileName.size(); ++index)
        std::cout << rec.Checksum[index] << " " << rec.FileName[index] << "\n";
    for (const std::string& comment : rec.Comments) std::cout << "comment: " << comment << "\n";
    for (const std::string& missing : rec.MissingFileList) std::cout << "missing: " << missing << "\n";
    std::cout.flush();
    FreeChecksumLists(rec);
    return 0;
}
