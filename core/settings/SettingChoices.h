#pragma once

// The settings that hold one of several choices. The configuration file stores a choice as
// the number of its item in the settings dialog, counting from 0; each enumerator carries
// that number. A hand-edited file may hold any other number: such a value is kept as it
// is, and the readers treat it as they treat an unknown choice.

// What happens to a file with a wrong checksum. A timer run offers the first three only.
enum class BadFileAction { Ignore = 0, Rename = 1, Delete = 2, ConfirmDelete = 3 };

// Comments found in a checksum file.
enum class CommentDisplay { OnRequest = 0, OpenWindowAtOnce = 1 };

// The size of the read buffer.
enum class ReadBufferSize { Small = 0, Medium = 1, Large = 2, ExtraLarge = 3 };

// Whether a successful verify leaves the "complete" folder tag.
enum class CompleteTagMode { Create = 0, DoNotCreate = 1 };

// How file sizes are shown.
enum class FileSizeLayout { Bytes = 0, WithUnits = 1 };

// How dates are shown: "24.12.2011", "12/24/2011", "2011-12-24".
enum class DateFormat { DayMonthYear = 0, MonthDayYear = 1, YearMonthDay = 2 };

// The icon set of the trees. System is built from the desktop's "System" theme folder, or the
// fallback theme where there is none; from DesktopTheme on, a desktop icon theme chosen by name.
enum class IconSet { Oxygen = 0, Tango = 1, Aesthetica = 2, Custom = 3, Elementary = 4, System = 5, DesktopTheme = 6 };

// The character encoding that checksum files are read in.
enum class CharacterEncoding {
    Automatic = 0,
    Utf8 = 1,
    Cp1250 = 2,
    Cp1251,
    Cp1252,
    Cp1253,
    Cp1254,
    Cp1255,
    Cp1256,
    Cp1257,
    Cp1258,
    Cp437,
    Cp850,
    Cp852,
    Cp866,
    Cp874,
    Cp932,
    Cp936,
    Cp949,
    Cp950,
    Iso8859_1,
    Iso8859_2,
    Koi8,
    Ucs2Le,
    Ucs2Be,
};

// The program that plays the sound events.
enum class SoundPlayer { Aplay = 0, Paplay = 1, Custom = 2, None = 3 };

// The language of the texts.
enum class LanguageChoice { BuiltInEnglish = 0, German = 1, CustomFile = 2 };

// Every choice above, so that the settings table can tell them apart while compiling.
template <typename... Choices> struct ChoiceList {};
using AllChoices = ChoiceList<BadFileAction, CommentDisplay, ReadBufferSize, CompleteTagMode, FileSizeLayout,
                              DateFormat, IconSet, CharacterEncoding, SoundPlayer, LanguageChoice>;

// The number a choice is stored as.
template <typename Choice> constexpr long long StoredNumber(Choice choice)
{
    return static_cast<long long>(choice);
}
