/*
 * Manages the "Complete" tag folder inside the checksum file's folder. It names the tag from the
 * byte and file counters, removes older tags, stores the verification date and creates the new
 * tag. Every file operation goes through the descriptor of the held entry folder; paths are built
 * only for log and error messages. CreateCompleteTag runs its steps in order: old tags removed,
 * date written (directly or through the record cache), then the folder made. Failures are logged,
 * not returned.
 */
#include "files/CompleteTag.h"

#include "files/CheckRecord.h"
#include "files/CheckRecordCache.h"
#include "files/ContainsText.h"
#include "files/PathHelpers.h"
#include "platform/FileAttributes.h"
#include "platform/LongPath.h"
#include "platform/SystemErrorText.h"
#include "program/Program.h"

#include <cerrno>
#include <cmath>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Uses floor so that a negative value rounds correctly too. For 2.5: lower is 2 and rest is 0.5,
// and 2 is even, so the result stays 2; 3.5 becomes 4.
std::int64_t RoundHalfEven(double value)
{
    const double lower = std::floor(value);
    const double rest = value - lower;
    auto result = static_cast<std::int64_t>(lower);
    if (rest > 0.5 || (rest == 0.5 && result % 2 != 0)) ++result;
    return result;
}

bool IsRealFolder(int folder, const std::string& name)
{
    // With AT_SYMLINK_NOFOLLOW, a link to a folder does not count as a folder, so links are never
    // taken for tags.
    struct stat facts {};
    return ::fstatat(folder, name.c_str(), &facts, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(facts.st_mode);
}

} // namespace

std::string CompleteTagName(std::string_view siteName, std::int64_t totalBytes, std::int64_t goodFiles)
{
    const std::string site(siteName);
    // Example: 1,572,864 bytes is 1.5 MiB and rounds to 2; 2.5 MiB would also give 2.
    const std::int64_t mebibytes = RoundHalfEven(static_cast<double>(totalBytes) / 1024.0 / 1024.0);
    return "[" + site + "] - ( " + std::to_string(mebibytes) + "M " + std::to_string(goodFiles) + "F - COMPLETE ) - [" +
           site + "]";
}

void RemoveCompleteTags(Program& program, bool debugMode)
{
    const std::string folder = IncludeTrailingDelimiter(program.Run.Checksums.ChecksumFileFolder);
    const int held = program.Run.HoldEntryFolder().Descriptor();
    std::vector<std::string> tags;
    if (DIR* listing = OpenFolderListing("", held)) {
        while (const dirent* entry = ::readdir(listing)) {
            const std::string name = entry->d_name;
            // Names starting with "." (which includes "." and "..") are passed over; "Complete" is
            // matched without regard to ASCII case.
            if (name.starts_with('.') || !ContainsText("Complete", name)) continue;
            // Names are only collected here; removal waits until the listing is closed.
            if (IsRealFolder(held, name)) tags.push_back(name);
        }
        ::closedir(listing);
    }
    for (const std::string& name : tags) {
        // AT_REMOVEDIR removes only an empty folder, so a tag that holds anything fails and is
        // logged with its errno.
        if (::unlinkat(held, name.c_str(), AT_REMOVEDIR) == 0) continue;
        // errno is saved at once, before building strings or logging could change it.
        const int error = errno;
        const std::string path = folder + name;
        program.Log.LogSubject = path;
        program.Log.LogErrorCode = error;
        program.Log.WriteLog(LogEvent::TagFolderNotRemoved);
        if (debugMode)
            program.Host.ShowError("<Debug> Reomving old \"Complete\" directory failed\r\n" + path +
                                   "\r\nError-Code : " + std::to_string(error));
    }
}

void CreateCompleteTag(Program& program, CheckRecordInfo& checkInfo, bool debugMode)
{
    RemoveCompleteTags(program, debugMode);
    WriteCheckRecordDate(program, checkInfo);
    CreateTagFolder(program);
}

void CreateCompleteTag(Program& program, CheckRecordCache& record, CheckRecordInfo& checkInfo, bool debugMode)
{
    RemoveCompleteTags(program, debugMode);
    record.WriteDate(checkInfo, CurrentLocalDateTime());
    CreateTagFolder(program);
}

void CreateTagFolder(Program& program)
{
    // Missing files, or the setting, stop here before anything is looked at on disk;
    // CreateCompleteTag has already stored the date by then.
    if (program.Run.Checksums.MissingFiles) {
        program.Log.WriteLog(LogEvent::CompleteTagFilesMissing);
        return;
    }
    if (program.Config.Get<CompleteTagMode>(Setting::CompleteTag) == CompleteTagMode::DoNotCreate) {
        program.Log.WriteLog(LogEvent::CompleteTagDisabled);
        return;
    }
    const std::string site = program.Config.Get<std::string>(Setting::CompleteTagSiteName);
    const std::string name = CompleteTagName(site, program.Run.Counters.TotalBytes, program.Run.Counters.GoodSingle);
    program.Log.LogSubject = name;
    const int held = program.Run.HoldEntryFolder().Descriptor();
    struct stat facts {};
    // This check follows links (flags 0), unlike the removal scan, so a link to a folder under the
    // tag's name counts as an existing tag.
    if (::fstatat(held, name.c_str(), &facts, 0) == 0 && S_ISDIR(facts.st_mode)) {
        program.Log.WriteLog(LogEvent::CompleteTagExists);
        return;
    }
    const bool created = ::mkdirat(held, name.c_str(), 0777) == 0;
    // errno is read even on success; only `created` decides whether it is used.
    const int error = errno;
    program.Log.WriteLog(LogEvent::CreatingCompleteTag);
    program.Log.LogSubject = name;
    program.Log.LogErrorCode = created ? 0 : error;
    program.Log.WriteLog(created ? LogEvent::CompleteTagCreated : LogEvent::CompleteTagIOError);
}
