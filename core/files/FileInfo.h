#pragma once

#include "records/FileFacts.h"
#include "settings/SettingChoices.h"

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

#include <fcntl.h>

class ConfigStore;
class MessageTexts;
struct FileEntry;

// The settings the file facts follow, read once so that a scan need not read them per file.
struct FileFactsSettings {
    FileSizeLayout SizeLayout = FileSizeLayout::WithUnits;
    DateFormat DateLayout = DateFormat::DayMonthYear;
    std::string DecimalSeparator = "."; // of sizes with units
};

// The texts of a file's facts: its size as the settings lay it out and, for a file that is no
// folder, the date and time of its modification; a time before 1980 gives neither.
struct FactsTexts {
    std::string Size = kSizeTextPlaceholder;
    std::string Date = kDateTextPlaceholder;
    std::string Time = kTimeTextPlaceholder;
};
FactsTexts FactsTextsOf(std::int64_t size, std::time_t modified, bool isFolder, const FileFactsSettings& settings);

// With "." in sizes, as the command line prints them whatever the language.
FileFactsSettings ReadFileFactsSettings(ConfigStore& config);
// With the decimal separator of the language the window speaks.
FileFactsSettings ReadFileFactsSettings(ConfigStore& config, const MessageTexts& texts);

// The facts of one path (a leading "file://" is dropped). Never fails: a missing entry gives
// Exists false, and a time the file system cannot give keeps the placeholders. The time is
// the modification time in local time with the seconds rounded down to even, as 24-hour
// "hh:mm:ss"; files before 1980 keep the placeholders, and folders always do. A relative path
// is taken from the open folder `from` (AT_FDCWD: the current folder).
FileFacts GetFileInfo(std::string_view path, const FileFactsSettings& settings, int from = AT_FDCWD);
FileFacts GetFileInfo(ConfigStore& config, std::string_view path);
// The same, handing out the entry as looked up, for a caller that asks more of the same path.
FileFacts GetFileInfo(std::string_view path, const FileFactsSettings& settings, FileEntry& entry, int from = AT_FDCWD);

// True when the path names an entry, as GetFileInfo's Exists tells (a leading "file://" is
// dropped): a link counts, even one that leads nowhere.
bool FileExists(std::string_view path, int from = AT_FDCWD);

// True when the path holds no bytes: an empty file, a folder, a special file, or nothing at all.
bool IsFileEmpty(std::string_view path, int from = AT_FDCWD);
