/*
 * Builds the facts shown for one path (existence, folder flag, size, and date and time texts) from
 * a single entry look-up, following settings read once per scan. ReadFileFactsSettings gathers the
 * layouts and the decimal separator. FactsTextsOf turns a size and a modification time into texts.
 * GetFileInfo looks the path up relative to an open folder and fills the facts from that entry.
 * FileExists and IsFileEmpty are short forms of the same look-up.
 */
#include "files/FileInfo.h"

#include "base/Text.h"
#include "files/DateTimeText.h"
#include "files/PathHelpers.h"
#include "files/SizeText.h"
#include "platform/FileAttributes.h"
#include "platform/LocalClock.h"
#include "settings/ConfigStore.h"
#include "settings/MessageTexts.h"

namespace {

// Caps the time text at eight characters, the length of "hh:mm:ss".
constexpr std::size_t kTimeTextLimit = 8;

// A folder with any of read-only, hidden and archive is still a folder; with the system bit
// it is not.
bool IsFolderAttribute(int attributes)
{
    // For example, directory plus hidden passes, while directory plus system fails because the
    // system bit falls outside the allowed mask.
    return (attributes & kAttrDirectory) != 0 &&
           (attributes & ~(kAttrDirectory | kAttrReadOnly | kAttrHidden | kAttrArchive)) == 0;
}

} // namespace

FileFactsSettings ReadFileFactsSettings(ConfigStore& config)
{
    FileFactsSettings settings;
    settings.SizeLayout = config.Get<FileSizeLayout>(Setting::FileSizeLayout);
    settings.DateLayout = ReadDateFormatSetting(config);
    return settings;
}

FileFactsSettings ReadFileFactsSettings(ConfigStore& config, const MessageTexts& texts)
{
    FileFactsSettings settings = ReadFileFactsSettings(config);
    // Before the texts are filled the separator is the built-in one.
    if (const std::string& separator = texts.Text(Msg::DecimalSeparator); !separator.empty())
        settings.DecimalSeparator = separator;
    return settings;
}

FactsTexts FactsTextsOf(std::int64_t size, std::time_t modified, bool isFolder, const FileFactsSettings& settings)
{
    FactsTexts texts;
    // A layout other than Bytes or WithUnits leaves the size placeholder in place.
    if (settings.SizeLayout == FileSizeLayout::Bytes) texts.Size = std::to_string(size);
    else if (settings.SizeLayout == FileSizeLayout::WithUnits) texts.Size = FormatSize(size, settings.DecimalSeparator);
    LocalDateTime stamp;
    // When the local time cannot be formed, the size text is kept and only the date and time stay
    // placeholders.
    if (isFolder || !DosLocalTime(modified, stamp)) return texts;
    // A date layout that yields nothing keeps the date placeholder, while the time text is still
    // filled.
    if (auto date = DateLayoutText(settings.DateLayout, stamp.Year, stamp.Month, stamp.Day)) texts.Date = *date;
    texts.Time = CutText(TimeLayoutText(stamp.Hour, stamp.Minute, stamp.Second), kTimeTextLimit);
    return texts;
}

FileFacts GetFileInfo(std::string_view givenPath, const FileFactsSettings& settings, int from)
{
    FileEntry entry;
    return GetFileInfo(givenPath, settings, entry, from);
}

FileFacts GetFileInfo(std::string_view givenPath, const FileFactsSettings& settings, FileEntry& entry, int from)
{
    const std::string path(WithoutFileScheme(givenPath));
    FileFacts info;
    entry = LookUpFileEntry(path, from);
    // For a missing entry only FullName is set; every other fact keeps its default.
    if (!entry.Found) {
        info.FullName = path;
        return info;
    }
    // IsDirectory needs a plain folder attribute set, whereas `folder` below tests the directory
    // bit alone. A folder with the system bit therefore counts as no directory, yet still gets no
    // time texts.
    info.IsDirectory = IsFolderAttribute(entry.Attributes);
    if (info.IsDirectory) info.FullName = path;
    info.Exists = true;
    // Folders have no time stamp to show; a file whose stamp cannot be formed (before 1980)
    // keeps the placeholders but is still named.
    const bool folder = (entry.Attributes & kAttrDirectory) != 0;
    FactsTexts texts = FactsTextsOf(entry.Size, entry.Modified, folder, settings);
    info.SizeText = std::move(texts.Size);
    info.DateText = std::move(texts.Date);
    info.TimeText = std::move(texts.Time);
    info.Size = entry.Size;
    // A folder with any extra attribute bit returns here. It carries FullName only when
    // IsDirectory was set above, and is never tested for ".sfv".
    if (folder && entry.Attributes != kAttrDirectory) return info;
    info.FullName = path;
    info.IsSfv = ExtensionOf(path) == ".sfv";
    return info;
}

FileFacts GetFileInfo(ConfigStore& config, std::string_view path)
{
    return GetFileInfo(path, ReadFileFactsSettings(config));
}

bool FileExists(std::string_view path, int from)
{
    return LookUpFileEntry(std::string(WithoutFileScheme(path)), from).Found;
}

bool IsFileEmpty(std::string_view path, int from)
{
    // Default settings are enough here because only Size is read.
    return GetFileInfo(path, FileFactsSettings{}, from).Size == 0;
}
