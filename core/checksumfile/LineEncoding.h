#pragma once

#include "checksumfile/IconvConverter.h"
#include "settings/SettingChoices.h"

#include <memory>
#include <string>
#include <string_view>

// The source encoding a setting names ("cp1252", "koi8", ...), as the settings store it;
// empty for automatic, UTF-8 and unknown values.
std::string EncodingSettingName(CharacterEncoding setting);

// True for well-formed UTF-8: no overlong forms, surrogates, or values beyond U+10FFFF.
bool IsValidUtf8(std::string_view text);

// The code page the automatic guess falls back to: the character set of the locale
// (LC_ALL, else LC_CTYPE, else LANG), or CP1252 when that is UTF-8, absent or unknown.
std::string LocaleCodePage();

// Converts lines to UTF-8 by one setting. The converters are opened once, so that the lines
// of a whole file pass through the same ones. A line that the source encoding cannot
// convert stays as read.
class LineEncodingConverter {
public:
    explicit LineEncodingConverter(CharacterEncoding setting);

    void Convert(std::string& line);

private:
    void Guess(std::string& line);
    static void Apply(IconvConverter& converter, std::string& line, std::string_view from);

    CharacterEncoding m_setting;
    std::unique_ptr<IconvConverter> m_named;    // the setting's code page
    std::unique_ptr<IconvConverter> m_codePage; // the automatic guess's fallback, opened when needed
    std::unique_ptr<IconvConverter> m_utf16le;
    std::unique_ptr<IconvConverter> m_utf16be;
};

// One line converted in place by the setting.
void ConvertLineEncoding(std::string& line, CharacterEncoding setting);
