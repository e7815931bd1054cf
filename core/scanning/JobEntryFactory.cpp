/*
 * Makes one JobEntry per tree node by looking the file up once with GetFileInfo and the access
 * tests. It also turns a record's stored size and time back into display texts. The expected hash
 * kind is read from the layout of Run.Checksums, so entries must be made after that list is
 * loaded.
 */
#include "scanning/JobEntryFactory.h"

#include "files/AccessTest.h"
#include "files/PathHelpers.h"
#include "platform/FileAttributes.h"
#include "program/Program.h"

std::unique_ptr<JobEntry> CreateJobEntry(Program& program, bool isFolder, const std::string& name,
                                         const std::string& folder, const std::string& checksumText,
                                         const FileFactsSettings& facts, int from)
{
    auto record = std::make_unique<JobEntry>();
    record->IsFolder = isFolder;
    record->Name = name;
    record->FilePath = folder;
    record->ExpectedChecksum = checksumText;
    // Entries are made from the list just read: its layout tells what their checksums are of.
    const ChecksumList& list = program.Run.Checksums;
    if (!checksumText.empty())
        record->ExpectedKind = list.Layout == ChecksumLayout::Sfv ? HashKind::Crc32 : list.Digest;
    program.Run.CurrentEntry = record.get();

    const std::string fullName = JoinedPath(folder, name);
    const bool bareName = !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
    // The relative look is used only for a file with a bare name and a held folder. For example,
    // "a.iso" becomes "./a.iso" under `from`, while "sub/a.iso" or a folder node uses the full
    // path.
    const bool inFolder = from != AT_FDCWD && !isFolder && bareName;
    const std::string inFolderName = inFolder ? "./" + name : std::string();
    FileEntry entry;
    const FileFacts info =
        inFolder ? GetFileInfo(inFolderName, facts, entry, from) : GetFileInfo(fullName, facts, entry);
    program.Host.ProcessEvents();

    // Set true for every record; the tree scan clears it afterwards for a list it could not read.
    record->ChecksumFileReadable = true;
    // A missing file returns here, so its size, time and access flags keep their defaults.
    if (!info.Exists) {
        record->FileMissing = true;
        record->Facts = EntryFacts::Missing;
        return record;
    }
    record->Facts = (entry.Attributes & kAttrDirectory) != 0 ? EntryFacts::Folder : EntryFacts::File;
    const ReadWriteAccess access = inFolder && !info.IsDirectory ? AccessTestReadWriteAt(from, inFolderName, entry)
                                                                 : AccessTestReadWrite(fullName, entry);
    record->Readable = access.Readable;
    record->Writable = access.Writable;
    // Only folders are tested for change-into; files always get false.
    record->Enterable = info.IsDirectory && AccessTest(fullName, kAccessChangeInto);
    record->Size = info.Size;
    record->Modified = entry.Modified;
    return record;
}

FactsTexts EntryFactsTexts(const JobEntry& entry, const FileFactsSettings& settings)
{
    switch (entry.Facts) {
    // Each value of the enum has its own case; the final return covers a value outside it.
    case EntryFacts::NotLooked: return {"", "", ""};
    case EntryFacts::Missing: return {"???", "", ""};
    case EntryFacts::File: return FactsTextsOf(entry.Size, entry.Modified, false, settings);
    case EntryFacts::Folder: return FactsTextsOf(entry.Size, entry.Modified, true, settings);
    }
    return {"", "", ""};
}

std::unique_ptr<JobEntry> CreateJobEntry(Program& program, bool isFolder, const std::string& name,
                                         const std::string& folder, const std::string& checksumText)
{
    // Reads the settings on every call; a loop should pass settings it has read once.
    return CreateJobEntry(program, isFolder, name, folder, checksumText,
                          ReadFileFactsSettings(program.Config, program.Messages));
}
