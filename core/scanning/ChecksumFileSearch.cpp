/*
 * Lists only the direct entries of one folder, counts the files ending in ".sfv" and in ".md5",
 * and turns the two counts into the flags of ChecksumFilesFound. For each kind, the name kept is
 * the last one met in listing order.
 */
#include "scanning/ChecksumFileSearch.h"

#include "files/PathHelpers.h"
#include "host/UiHost.h"
#include "scanning/FolderEntries.h"

bool FindChecksumFiles(UiHost& host, const std::string& folder, ChecksumFilesFound& result)
{
    // The result is reset first, so a reused result never keeps a name or a flag from an earlier
    // folder.
    result = ChecksumFilesFound{};
    int sfvCount = 0;
    int md5Count = 0;
    for (const FolderEntry& entry : ListFolderEntries(IncludeTrailingDelimiter(folder))) {
        host.ProcessEvents();
        if (entry.Hidden || entry.Type == EntryType::Special) continue;
        if (entry.Type == EntryType::Folder || entry.Type == EntryType::FolderLink) continue;
        const std::string extension = ExtensionOf(entry.Name);
        if (extension == ".sfv") {
            result.SfvFileName = entry.Name;
            ++sfvCount;
        } else if (extension == ".md5") {
            result.Md5FileName = entry.Name;
            ++md5Count;
        }
    }
    result.MoreThanOne = sfvCount > 1 || md5Count > 1;
    // For example, one ".sfv" and one ".md5" give SfvAndMd5 and OneSfv true and OneMd5 false. One
    // ".sfv" and two ".md5" give MoreThanOne and OneSfv true, and the pair flag stays false.
    if (sfvCount == 1) {
        result.OneSfv = true;
        if (md5Count == 1) result.SfvAndMd5 = true;
    }
    if (!result.SfvAndMd5 && md5Count == 1) result.OneMd5 = true;
    return sfvCount > 0 || md5Count > 0;
}
