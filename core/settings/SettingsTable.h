#pragma once

#include "settings/SettingChoices.h"

#include <iterator>
#include <string>
#include <type_traits>
#include <vector>

// Every setting the configuration file holds.
enum class Setting {
    BadFileAction,
    CommentDisplay,
    ReadBufferSize,
    CompleteTag,
    CompleteTagSiteName,
    FileSizeLayout,
    OfferMd5Layout2,
    OfferMd5Layout3,
    AllowImport,
    ConfirmCancel,
    UnusedSkipListSwitch,
    DateFormat,
    SkipDirectoriesEnabled,
    SkipFilesEnabled,
    MainWindowHeight,
    MainWindowLeft,
    MainWindowTop,
    MainWindowWidth,
    QuickVerify,
    IconSet,
    ProgressBarOff,
    ProgressBarFix,
    FileOverviewAsTree,
    UnusedTooManyFilesWarning,
    TimerInterval,
    TimerBadFileAction,
    CharacterEncoding,
    OfferMd5Layout4,
    ShowHiddenFiles,
    SortFileLists,
    ShowWritePermission,
    LeftPanelOff,
    DesktopIconTheme,
    SoundPlayer,
    CustomIcon,
    LanguageFile,
    LanguageFolder,
    LanguageChoice,
    LogWindowHeight,
    LogWindowLeft,
    LogWindowTop,
    LogWindowWidth,
    MissingFilesWindowHeight,
    MissingFilesWindowLeft,
    MissingFilesWindowTop,
    MissingFilesWindowWidth,
    SkipDirectories,
    SkipFiles,
    SoundEventFile,
    SoundEventEnabled,
    CustomPlayer,
    NotificationsOff,
    RecentChecksumFileFolder,
    RecentDirectoryFolder,
    RecentSelectionFolder,
    RecentReportFolder,
    RecentCommentFolder,
    Count // not a setting: the number of them
};

// A list of texts, stored as one key per element: the key's name followed by the element's
// index (Entry0, Entry1, ...), alone in its section.
using TextList = std::vector<std::string>;

// What a setting holds. A choice is an integer that one of the enums of SettingChoices.h names.
enum class SettingType { Integer, Boolean, Text, List };
struct SettingKind {
    SettingType Type;
    int Choice = 0; // which enum of AllChoices, counting from 1; 0 for none
};

template <typename Choice, typename... Rest> constexpr int ChoiceNumber(ChoiceList<Rest...>)
{
    constexpr bool listed[] = {std::is_same_v<Choice, Rest>...};
    for (int n = 0; n < static_cast<int>(sizeof...(Rest)); ++n)
        if (listed[n]) return n + 1;
    throw "a choice missing from AllChoices";
}

inline constexpr SettingKind kInteger{SettingType::Integer};
inline constexpr SettingKind kBoolean{SettingType::Boolean};
inline constexpr SettingKind kText{SettingType::Text};
inline constexpr SettingKind kTextList{SettingType::List};
template <typename Choice>
inline constexpr SettingKind kChoice{SettingType::Integer, ChoiceNumber<Choice>(AllChoices{})};

// The value a first start writes, as text; booleans given as "True"/"False" in any letter case
// are stored as "1"/"0". Some defaults depend on the system and are worked out when needed.
// A setting without a default is not written at start: its owner writes it and reads it
// knowing that it may be absent.
struct SettingDefault {
    constexpr SettingDefault() = default;
    constexpr SettingDefault(const char* text) : Text(text) {}
    constexpr SettingDefault(std::string (*compute)()) : Compute(compute) {}

    const char* Text = nullptr;
    std::string (*Compute)() = nullptr;

    constexpr bool WrittenAtStart() const { return Text != nullptr || Compute != nullptr; }
    std::string Value() const { return Text ? std::string(Text) : Compute(); }
};
inline constexpr SettingDefault kNotWrittenAtStart{};

// A numbered setting stands for Count settings, numbered from 0; the number follows the
// section's or the key's name.
enum class Numbered { No, InSection, InKey };

struct SettingRow {
    Setting Id;
    const char* Section;
    const char* Key; // a list's elements are Key + index
    SettingKind Kind;
    SettingDefault Default;
    Numbered Numbering = Numbered::No;
    int Count = 1;
};

// Defaults that depend on the system.
std::string DefaultSoundPlayer();
std::string DefaultLanguageFile();
std::string DefaultLanguageFolder();
std::string DefaultLanguageChoice();

// Every setting with its place in the file, its type and its default. Section and key names
// are found without regard to letter case; they are spelled here as they are written to a
// new file. The settings with a default come first, in the order a first start writes them.
// clang-format off
inline constexpr SettingRow kSettingsTable[] = {
    {Setting::BadFileAction,             "rgfilehandle",                        "ItemIndex",     kChoice<BadFileAction>,     "1"},
    {Setting::CommentDisplay,            "rgComments",                          "ItemIndex",     kChoice<CommentDisplay>,    "1"},
    {Setting::ReadBufferSize,            "rgBuffers",                           "ItemIndex",     kChoice<ReadBufferSize>,    "1"},
    {Setting::CompleteTag,               "rgCompleteInfo",                      "ItemIndex",     kChoice<CompleteTagMode>,   "1"},
    {Setting::CompleteTagSiteName,       "rgCompleteInfo",                      "SiteName",      kText,                      "ABC"},
    {Setting::FileSizeLayout,            "rgFileSize",                          "ItemIndex",     kChoice<FileSizeLayout>,    "1"},
    {Setting::OfferMd5Layout2,           "CheckBoxMD5V2",                       "Checked",       kBoolean,                   "False"},
    {Setting::OfferMd5Layout3,           "CheckBoxMD5V3",                       "Checked",       kBoolean,                   "False"},
    {Setting::AllowImport,               "CheckBoxAllowImport",                 "Checked",       kBoolean,                   "False"},
    {Setting::ConfirmCancel,             "CheckboxCancelDlg",                   "checked",       kBoolean,                   "true"},
    {Setting::UnusedSkipListSwitch,      "Skiplist",                            "Enabled",       kBoolean,                   "False"},
    {Setting::DateFormat,                "DateFormat",                          "Itemindex",     kChoice<DateFormat>,        "0"},
    {Setting::SkipDirectoriesEnabled,    "SkiplistDirs",                        "Enabled",       kBoolean,                   "False"},
    {Setting::SkipFilesEnabled,          "SkiplistFiles",                       "Enabled",       kBoolean,                   "False"},
    {Setting::MainWindowHeight,          "Form",                                "Height",        kInteger,                   "512"},
    {Setting::MainWindowLeft,            "Form",                                "Left",          kInteger,                   "136"},
    {Setting::MainWindowTop,             "Form",                                "Top",           kInteger,                   "61"},
    {Setting::MainWindowWidth,           "Form",                                "Width",         kInteger,                   "756"},
    {Setting::QuickVerify,               "VerifyMode",                          "QuickMode",     kBoolean,                   "True"},
    {Setting::IconSet,                   "TreeViewStyle",                       "ItemIndex",     kChoice<IconSet>,           "0"},
    {Setting::ProgressBarOff,            "CheckBoxDisableProgressBar",          "checked",       kBoolean,                   "False"},
    {Setting::ProgressBarFix,            "CheckBoxVistaWin7Fix",                "checked",       kBoolean,                   "0"},
    {Setting::FileOverviewAsTree,        "Notebook-Page#10",                    "TreeView",      kBoolean,                   "0"},
    {Setting::UnusedTooManyFilesWarning, "CheckboxTooManyFilesWarning",         "checked",       kBoolean,                   "1"},
    {Setting::TimerInterval,             "Timer",                               "Interval",      kInteger,                   "600"},
    // Listed twice, as in every earlier version: the second record never adds the key, but
    // the update list of the debug window shows it.
    {Setting::IconSet,                   "TreeViewStyle",                       "ItemIndex",     kChoice<IconSet>,           "0"},
    {Setting::TimerBadFileAction,        "RgTimerHandle",                       "ItemIndex",     kChoice<BadFileAction>,     "0"},
    {Setting::CharacterEncoding,         "CharacterEncoding",                   "ItemIndex",     kChoice<CharacterEncoding>, "0"},
    {Setting::OfferMd5Layout4,           "CheckBoxMD5V4",                       "checked",       kBoolean,                   "False"},
    {Setting::ShowHiddenFiles,           "PopUpOptionsShowHidden",              "checked",       kBoolean,                   "False"},
    {Setting::SortFileLists,             "PopUpOptionsSorting",                 "checked",       kBoolean,                   "False"},
    {Setting::ShowWritePermission,       "CheckBoxAllowDisplayWritePermission", "checked",       kBoolean,                   "False"},
    {Setting::LeftPanelOff,              "CheckBoxDisableLeftPanel",            "checked",       kBoolean,                   "False"},
    {Setting::DesktopIconTheme,          "Linux-Other-IconTheme",               "IconThemeName", kText,                      "*"},
    {Setting::SoundPlayer,               "LinuxSoundPlayer",                    "Index",         kChoice<SoundPlayer>,       DefaultSoundPlayer},
    // The pictures of the Custom icon set; 34 of its 36 slots can be chosen.
    {Setting::CustomIcon,                "TreeViewIconSet",                     "Icon#",         kText,                      " ", Numbered::InKey, 34},
    {Setting::LanguageFile,              "Language-Setup",                      "Filename",      kText,                      DefaultLanguageFile},
    {Setting::LanguageFolder,            "Language-Setup",                      "InitialDir",    kText,                      DefaultLanguageFolder},
    {Setting::LanguageChoice,            "Language-Setup",                      "ItemIndex",     kChoice<LanguageChoice>,    DefaultLanguageChoice},

    {Setting::LogWindowHeight,           "FormLog",                             "Height",        kInteger,                   kNotWrittenAtStart},
    {Setting::LogWindowLeft,             "FormLog",                             "Left",          kInteger,                   kNotWrittenAtStart},
    {Setting::LogWindowTop,              "FormLog",                             "Top",           kInteger,                   kNotWrittenAtStart},
    {Setting::LogWindowWidth,            "FormLog",                             "Width",         kInteger,                   kNotWrittenAtStart},
    {Setting::MissingFilesWindowHeight,  "MissingFileForm",                     "Height",        kInteger,                   kNotWrittenAtStart},
    {Setting::MissingFilesWindowLeft,    "MissingFileForm",                     "Left",          kInteger,                   kNotWrittenAtStart},
    {Setting::MissingFilesWindowTop,     "MissingFileForm",                     "Top",           kInteger,                   kNotWrittenAtStart},
    {Setting::MissingFilesWindowWidth,   "MissingFileForm",                     "Width",         kInteger,                   kNotWrittenAtStart},
    {Setting::SkipDirectories,           "SkipListDirs",                        "Entry",         kTextList,                  kNotWrittenAtStart},
    {Setting::SkipFiles,                 "SkipListFiles",                       "Entry",         kTextList,                  kNotWrittenAtStart},
    {Setting::SoundEventFile,            "SoundEventRec#",                      "FileName",      kText,                      kNotWrittenAtStart, Numbered::InSection, 6},
    {Setting::SoundEventEnabled,         "SoundEventRec#",                      "Enabled",       kBoolean,                   kNotWrittenAtStart, Numbered::InSection, 6},
    {Setting::CustomPlayer,              "FileNameLinuxEditCustomPlayer",       "FileName",      kText,                      kNotWrittenAtStart},
    // Absent until the settings dialog stores it: notices are on until turned off.
    {Setting::NotificationsOff,          "CheckBoxDisableNotifications",        "checked",       kBoolean,                   kNotWrittenAtStart},
    // Where each kind of chooser last chose, so that it opens there again.
    {Setting::RecentChecksumFileFolder,  "RecentFolders",                       "ChecksumFile",  kText,                      kNotWrittenAtStart},
    {Setting::RecentDirectoryFolder,     "RecentFolders",                       "Directory",     kText,                      kNotWrittenAtStart},
    {Setting::RecentSelectionFolder,     "RecentFolders",                       "Selection",     kText,                      kNotWrittenAtStart},
    {Setting::RecentReportFolder,        "RecentFolders",                       "Report",        kText,                      kNotWrittenAtStart},
    {Setting::RecentCommentFolder,       "RecentFolders",                       "Comment",       kText,                      kNotWrittenAtStart},
};
// clang-format on

// The position of a setting's first row; -1 for none.
constexpr int SettingRowIndex(Setting setting)
{
    for (std::size_t index = 0; index < std::size(kSettingsTable); ++index)
        if (kSettingsTable[index].Id == setting) return static_cast<int>(index);
    return -1;
}

namespace settings_table_check {

constexpr bool EverySettingHasARow()
{
    for (int n = 0; n < static_cast<int>(Setting::Count); ++n)
        if (SettingRowIndex(static_cast<Setting>(n)) < 0) return false;
    return true;
}
static_assert(EverySettingHasARow(), "a setting without a row in kSettingsTable");

} // namespace settings_table_check

// The first row of a setting.
constexpr const SettingRow& SettingRowOf(Setting setting)
{
    return kSettingsTable[static_cast<std::size_t>(SettingRowIndex(setting))];
}

// How many settings a numbered setting stands for; 1 for any other.
constexpr int NumberOf(Setting setting)
{
    return SettingRowOf(setting).Count;
}

// The section and the key of one setting; `number` picks one of a numbered setting.
std::string SettingSection(const SettingRow& row, int number = 0);
std::string SettingKeyName(const SettingRow& row, int number = 0);

// How a C++ type is stored.
template <typename T> constexpr SettingKind KindOf()
{
    if constexpr (std::is_same_v<T, bool>) return kBoolean;
    else if constexpr (std::is_same_v<T, std::string>) return kText;
    else if constexpr (std::is_same_v<T, TextList>) return kTextList;
    else if constexpr (std::is_enum_v<T>) return kChoice<T>;
    else {
        static_assert(std::is_integral_v<T>, "settings hold integers, booleans, texts, lists and choices");
        return kInteger;
    }
}

// A setting read or written as T. Made from a Setting while compiling, so that a setting
// used as the wrong type does not build.
template <typename T> class SettingKey {
public:
    consteval SettingKey(Setting setting) : m_index(SettingRowIndex(setting))
    {
        constexpr SettingKind kind = KindOf<T>();
        const SettingKind& stored = kSettingsTable[static_cast<std::size_t>(m_index)].Kind;
        if (stored.Type != kind.Type || stored.Choice != kind.Choice) throw "the setting does not hold this type";
    }

    constexpr const SettingRow& Row() const { return kSettingsTable[static_cast<std::size_t>(m_index)]; }

private:
    int m_index;
};
