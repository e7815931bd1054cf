#include "scanning/NodeInfoFactory.h"

#include "files/AccessTest.h"
#include "files/PathHelpers.h"
#include "platform/FileAttributes.h"
#include "program/Program.h"

std::unique_ptr<tNodeInfo> CreateNodeInfo(Program& program, bool isFolder, const std::string& name,
                                          const std::string& folder, const std::string& checksumText,
                                          const FileFactsSettings& facts)
{
    auto record = std::make_unique<tNodeInfo>();
    // Path receives the folder flag, not a path.
    record->Path = isFolder;
    record->Name = name;
    record->FilePath = folder;
    record->CRC_Old = checksumText;
    program.Run.CurrentNodeInfo = record.get();

    const std::string fullName = JoinedPath(folder, name);
    FileEntry entry;
    const TFileInfoRec info = GetFileInfo(fullName, facts, entry);
    program.Host.ProcessEvents();

    record->ChecksumFileReadable = true;
    // A missing file returns early, with its access flags, date and time left at their defaults.
    if (!info.Exists) {
        record->FileMissing = true;
        record->SizeText = "???";
        return record;
    }
    const ReadWriteAccess access = AccessTestReadWrite(fullName, entry);
    record->Readable = access.Readable;
    record->Writeable = access.Writeable;
    // Only a directory that passes the change-into test gets Execute; a file always gets false.
    record->Execute = info.IsDirectory && AccessTest(fullName, kAccessChangeInto);
    record->SizeText = info.SizeText;
    record->DateText = info.DateText;
    record->TimeText = info.TimeText;
    record->Size = info.Size;
    return record;
}

std::unique_ptr<tNodeInfo> CreateNodeInfo(Program& program, bool isFolder, const std::string& name,
                                          const std::string& folder, const std::string& checksumText)
{
    // Reads the settings from Config on every call.
    return CreateNodeInfo(program, isFolder, name, folder, checksumText, ReadFileFactsSettings(program.Config));
}
