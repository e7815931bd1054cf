/*
 * Converts checksum-file lines to UTF-8 by an encoding setting. A table maps the settings from
 * Cp1250 on to glibc names, and the constructor opens the named converter. The automatic setting
 * strips a UTF-8 mark, converts after a UTF-16 mark, leaves valid UTF-8 alone, and otherwise falls
 * back to the locale's code page. Those converters open on first use and serve later lines. A
 * failed conversion leaves the line as read.
 */
#include "checksumfile/LineEncoding.h"

#include "base/Text.h"

#include <array>
#include <cstdint>
#include <cstdlib>

namespace {

struct EncodingRow {
    const char* SettingName; // the name the settings know
    const char* IconvName;   // glibc's name; empty when the converter knows none
};

// From CharacterEncoding::Cp1250 on, in the order of the enum.
constexpr std::array<EncodingRow, 23> kEncodings{{
    {"cp1250", "CP1250"},
    {"cp1251", "CP1251"},
    {"cp1252", "CP1252"},
    {"cp1253", "CP1253"},
    {"cp1254", "CP1254"},
    {"cp1255", "CP1255"},
    {"cp1256", "CP1256"},
    {"cp1257", "CP1257"},
    {"cp1258", "CP1258"},
    {"cp437", "CP437"},
    {"cp850", "CP850"},
    {"cp852", "CP852"},
    {"cp866", "CP866"},
    {"cp874", "CP874"},
    {"cp932", "CP932"},
    {"cp936", "CP936"},
    {"cp949", "CP949"},
    {"cp950", "CP950"},
    {"iso88591", "ISO-8859-1"},
    {"iso88592", "ISO-8859-2"},
    {"koi8", "KOI8-R"},
    // Names the converter does not know: such lines stay as read.
    {"EncodingUCS2LE", ""},
    {"EncodingUCS2BE", ""},
}};

// Adding an enum value between Cp1250 and Ucs2Be without a table row stops the build here.
static_assert(StoredNumber(CharacterEncoding::Cp1250) + kEncodings.size() - 1 ==
              StoredNumber(CharacterEncoding::Ucs2Be));

const EncodingRow* RowOf(CharacterEncoding setting)
{
    // The arithmetic is signed: a setting stored below Cp1250 gives a negative index and, like one
    // past the end, no row.
    const long long index = StoredNumber(setting) - StoredNumber(CharacterEncoding::Cp1250);
    if (index < 0 || index >= static_cast<long long>(kEncodings.size())) return nullptr;
    return &kEncodings[static_cast<std::size_t>(index)];
}

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";

bool IsUtf8Name(std::string_view name)
{
    return EqualsNoCase(name, "UTF-8") || EqualsNoCase(name, "utf8");
}

// The bytes of a UTF-8 sequence by its first byte; 0 for a byte that cannot start one.
std::size_t SequenceLength(unsigned char lead)
{
    // For example, 0xC3 gives 2 and 0xE2 gives 3, while a continuation byte (0x80 to 0xBF) or 0xF8
    // and above gives 0.
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 0;
}

std::unique_ptr<IconvConverter> Open(const std::string& name)
{
    auto converter = std::make_unique<IconvConverter>(name);
    // Null when iconv does not know the name, so callers test the pointer.
    return converter->IsOpen() ? std::move(converter) : nullptr;
}

} // namespace

std::string EncodingSettingName(CharacterEncoding setting)
{
    const EncodingRow* row = RowOf(setting);
    return row ? row->SettingName : "";
}

bool IsValidUtf8(std::string_view text)
{
    std::size_t index = 0;
    while (index < text.size()) {
        const auto lead = static_cast<unsigned char>(text[index]);
        const std::size_t length = SequenceLength(lead);
        if (length == 0) return false;
        // Keeps the payload bits of the lead byte: 0xC3 & 0x1F gives 3.
        static constexpr unsigned kLeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
        std::uint32_t value = lead & kLeadBits[length];
        // A sequence cut off by the end of the text fails here, before any byte past the end is
        // read.
        if (index + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[index + k]);
            if ((next & 0xC0) != 0x80) return false;
            value = (value << 6) | (next & 0x3Fu);
        }
        static constexpr std::uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        // Rejects overlong forms: C0 80 decodes to 0, which is below the smallest two-byte value,
        // 0x80.
        if (value < kSmallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return false;
        index += length;
    }
    return true;
}

std::string LocaleCodePage()
{
    std::string locale;
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) {
            locale = value;
            break;
        }
    }
    const std::size_t dot = locale.find('.');
    // "de_DE.ISO-8859-1@euro" gives "ISO-8859-1"; a locale without a dot, such as "C", gives an
    // empty name and so CP1252.
    std::string codeSet = dot == std::string::npos ? std::string() : locale.substr(dot + 1);
    codeSet = codeSet.substr(0, codeSet.find('@'));
    // A temporary converter is opened only to learn whether iconv knows the name.
    if (codeSet.empty() || IsUtf8Name(codeSet) || !IconvConverter(codeSet).IsOpen()) return "CP1252";
    return codeSet;
}

LineEncodingConverter::LineEncodingConverter(CharacterEncoding setting) : m_setting(setting)
{
    // Rows with an empty glibc name leave m_named null, so Convert leaves those lines alone.
    if (const EncodingRow* row = RowOf(setting); row && *row->IconvName) m_named = Open(row->IconvName);
}

void LineEncodingConverter::Apply(IconvConverter& converter, std::string& line, std::string_view from)
{
    std::string converted;
    // The result goes to a separate string, so a failed conversion leaves the line untouched.
    if (converter.Convert(from, converted)) line = std::move(converted);
}

void LineEncodingConverter::Guess(std::string& line)
{
    if (line.starts_with(kUtf8Mark)) {
        line.erase(0, kUtf8Mark.size());
        return;
    }
    if (line.starts_with(kUtf16LeMark) || line.starts_with(kUtf16BeMark)) {
        const bool little = line.starts_with(kUtf16LeMark);
        std::unique_ptr<IconvConverter>& converter = little ? m_utf16le : m_utf16be;
        if (!converter) converter = Open(little ? "UTF-16LE" : "UTF-16BE");
        // The input starts after the two-byte mark, so a converted line loses it; if no converter
        // opens, the line keeps its mark.
        if (converter) Apply(*converter, line, std::string_view(line).substr(2));
        return;
    }
    // A plain ASCII line stops here and never opens the fallback converter.
    if (IsValidUtf8(line)) return;
    // Opened once per converter object; if it fails to open, each later line tries again.
    if (!m_codePage) m_codePage = Open(LocaleCodePage());
    if (m_codePage) Apply(*m_codePage, line, line);
}

void LineEncodingConverter::Convert(std::string& line)
{
    if (m_setting == CharacterEncoding::Automatic) Guess(line);
    else if (m_named) Apply(*m_named, line, line);
}

void ConvertLineEncoding(std::string& line, CharacterEncoding setting)
{
    // Opens its converters for this one line only; for a whole file, one LineEncodingConverter
    // reuses them.
    LineEncodingConverter(setting).Convert(line);
}
