/*
 * Tests conversion of list lines from a chosen character encoding to UTF-8, done in place on a
 * std::string. ConvertLineEncoding handles fixed settings. LineEncodingConverter with the
 * Automatic setting guesses each line. LocaleCodePage picks the fallback code page from the locale
 * variables. ScopedEnv changes LC_ALL, LC_CTYPE or LANG only for the lifetime of one object, so
 * the locale-dependent tests leave the process environment as they found it. Where conversion
 * cannot apply, the line must come back exactly as read.
 */
#include "checksumfile/LineEncoding.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace {

// Sets one environment variable for a test and restores it.
class ScopedEnv {
public:
    // The old value is copied into m_old before setenv or unsetenv runs, since the pointer from
    // getenv may be invalidated by a later change to the environment. A null value unsets the
    // variable.
    ScopedEnv(const char* name, const char* value) : m_name(name)
    {
        if (const char* old = std::getenv(name)) m_old = old;
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    ~ScopedEnv()
    {
        // A variable that was unset before is removed, not set empty, so the environment ends as
        // it began.
        if (m_old) ::setenv(m_name, m_old->c_str(), 1);
        else ::unsetenv(m_name);
    }
    // Copying is deleted so that two objects never restore the same variable twice.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Only the caller's pointer is kept, so the name must outlive the object; the string literals
    // used here do.
    const char* m_name;
    // Empty when the variable did not exist before the object set it.
    std::optional<std::string> m_old;
};

} // namespace

TEST(LineEncoding, EveryCodePageSettingArrivesAsUtf8)
{
    // Each case pairs bytes in one code page with the UTF-8 bytes expected; the trailing comments
    // name the code page.
    struct Case {
        CharacterEncoding setting;
        const char* line;
        const char* expected;
    } const cases[] = {
        {CharacterEncoding::Cp1250,
         "\xA3\xF3"
         "d\x9F.txt",
         "\xC5\x81\xC3\xB3"
         "d\xC5\xBA.txt"}, // cp1250
        {CharacterEncoding::Cp1251, "\xCC\xEE\xF1\xEA\xE2\xE0.txt",
         "\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0.txt"},                        // cp1251
        {CharacterEncoding::Cp1252, "Caf\xE9 \x80.txt", "Caf\xC3\xA9 \xE2\x82\xAC.txt"}, // cp1252
        {CharacterEncoding::Cp1253, "\xC1\xE8\xDE\xED\xE1.txt",
         "\xCE\x91\xCE\xB8\xCE\xAE\xCE\xBD\xCE\xB1.txt"},                                            // cp1253
        {CharacterEncoding::Cp1254, "\xDDstanbul \xFE.txt", "\xC4\xB0stanbul \xC5\x9F.txt"},         // cp1254
        {CharacterEncoding::Cp1255, "\xF9\xEC\xE5\xED.txt", "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D.txt"}, // cp1255
        {CharacterEncoding::Cp1256, "\xD3\xE1\xC7\xE3.txt", "\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85.txt"}, // cp1256
        {CharacterEncoding::Cp1257, "R\xEEga.txt", "R\xC4\xABga.txt"},                               // cp1257
        {CharacterEncoding::Cp1258, "\xD0\xE0.txt", "\xC4\x90\xC3\xA0.txt"},                         // cp1258
        {CharacterEncoding::Cp437, "\x8Erger \xE1.txt", "\xC3\x84rger \xC3\x9F.txt"},                // cp437
        {CharacterEncoding::Cp850,
         "\xA5"
         "and\xA3.txt",
         "\xC3\x91"
         "and\xC3\xBA.txt"}, // cp850
        {CharacterEncoding::Cp852,
         "\x9D\xA2"
         "d\xAB.txt",
         "\xC5\x81\xC3\xB3"
         "d\xC5\xBA.txt"}, // cp852
        {CharacterEncoding::Cp866, "\x8C\xAE\xE1\xAA\xA2\xA0.txt",
         "\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0.txt"}, // cp866
        {CharacterEncoding::Cp874, "\xC0\xD2\xC9\xD2.txt",
         "\xE0\xB8\xA0\xE0\xB8\xB2\xE0\xB8\xA9\xE0\xB8\xB2.txt"},                                               // cp874
        {CharacterEncoding::Cp932, "\x93\xFA\x96{\x8C\xEA.txt", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E.txt"},    // cp932
        {CharacterEncoding::Cp936, "\xD6\xD0\xCE\xC4.txt", "\xE4\xB8\xAD\xE6\x96\x87.txt"},                     // cp936
        {CharacterEncoding::Cp949, "\xC7\xD1\xB1\xB9\xBE\xEE.txt", "\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4.txt"}, // cp949
        {CharacterEncoding::Cp950, "\xA4\xA4\xA4\xE5.txt", "\xE4\xB8\xAD\xE6\x96\x87.txt"},                     // cp950
        {CharacterEncoding::Iso8859_1,
         "\xDCn\xEF"
         "c\xF6"
         "d\xE9.txt",
         "\xC3\x9Cn\xC3\xAF"
         "c\xC3\xB6"
         "d\xC3\xA9.txt"}, // latin-1
        {CharacterEncoding::Iso8859_2,
         "\xA3\xF3"
         "d\xBC.txt",
         "\xC5\x81\xC3\xB3"
         "d\xC5\xBA.txt"}, // iso8859-2
        {CharacterEncoding::Koi8, "\xF0\xD2\xC9\xD7\xC5\xD4.txt",
         "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82.txt"}, // koi8-r
        // The last character is held back by these two converters until the final flush.
        {CharacterEncoding::Cp1255, "\xF9", "\xD7\xA9"},
        {CharacterEncoding::Cp1258, "Ca", "Ca"},
    };
    for (const Case& c : cases) {
        std::string line = c.line;
        ConvertLineEncoding(line, c.setting);
        // The setting's stored number and its name both go into the message, so a failure shows
        // which table entry broke.
        EXPECT_EQ(line, c.expected) << "setting " << StoredNumber(c.setting) << " (" << EncodingSettingName(c.setting)
                                    << ")";
    }
}

TEST(LineEncoding, LinesLeftAsRead)
{
    // UTF-8 itself, the two UCS-2 names the converter does not know, values beyond the
    // table, and a line the code page cannot convert.
    struct Case {
        CharacterEncoding setting;
        const char* line;
    } const cases[] = {
        {CharacterEncoding::Utf8, "Caf\xE9.txt"},
        {CharacterEncoding::Ucs2Le, "Caf\xE9.txt"},
        {CharacterEncoding::Ucs2Be, "Caf\xE9.txt"},
        {static_cast<CharacterEncoding>(25), "Caf\xE9.txt"},
        {static_cast<CharacterEncoding>(-1), "Caf\xE9.txt"},
        {CharacterEncoding::Cp932, "\x81"}, // a lead byte without its trail byte
    };
    // Every case expects the line unchanged. That includes the values 25 and -1 forced into the
    // enum, and the cut Cp932 line, so a conversion that cannot finish leaves no partial output
    // here.
    for (const Case& c : cases) {
        std::string line = c.line;
        ConvertLineEncoding(line, c.setting);
        EXPECT_EQ(line, c.line) << "setting " << StoredNumber(c.setting);
    }
}

TEST(LineEncoding, AutomaticGuessPerLine)
{
    // LC_ALL and LC_CTYPE are unset so that LANG alone sets a UTF-8 locale, under which the
    // fallback code page is CP1252.
    const ScopedEnv lcAll("LC_ALL", nullptr);
    const ScopedEnv lcCtype("LC_CTYPE", nullptr);
    const ScopedEnv lang("LANG", "de_DE.UTF-8");
    struct Case {
        const char* why;
        std::string line;
        std::string expected;
    } const cases[] = {
        {"UTF-8 mark dropped",
         "\xEF\xBB\xBF"
         "Gr\xC3\xBC\xC3\x9F"
         "e",
         "Gr\xC3\xBC\xC3\x9F"
         "e"},
        {"UTF-16 little endian mark",
         std::string("\xFF\xFE"
                     "a\0b\0",
                     6),
         "ab"},
        {"valid UTF-8 stays",
         "Gr\xC3\xBC\xC3\x9F"
         "e",
         "Gr\xC3\xBC\xC3\x9F"
         "e"},
        {"plain ASCII stays", "a.rar 0A1B2C3D", "a.rar 0A1B2C3D"},
        {"otherwise CP1252 under a UTF-8 locale", "Caf\xE9 \x80", "Caf\xC3\xA9 \xE2\x82\xAC"},
        {"overlong form is no UTF-8", "\xC0\xAF", "\xC3\x80\xC2\xAF"},
    };
    // One converter handles every case, so each line is guessed on its own and one line's result
    // does not carry over to the next.
    LineEncodingConverter converter(CharacterEncoding::Automatic);
    for (const Case& c : cases) {
        std::string line = c.line;
        converter.Convert(line);
        EXPECT_EQ(line, c.expected) << c.why;
    }
}

TEST(LineEncoding, AutomaticGuessFallsBackToTheLocaleCodePage)
{
    struct Case {
        const char* lcAll;
        const char* lang;
        const char* codePage;
    } const cases[] = {
        {"ru_RU.KOI8-R", "de_DE.UTF-8", "KOI8-R"},
        {nullptr, "pl_PL.ISO-8859-2@euro", "ISO-8859-2"},
        {nullptr, "C.UTF-8", "CP1252"},
        {nullptr, "C", "CP1252"},
        {nullptr, "xx_XX.NO-SUCH-SET", "CP1252"},
    };
    const ScopedEnv lcCtype("LC_CTYPE", nullptr);
    for (const Case& c : cases) {
        // Both objects are destroyed at the end of each iteration, so every case starts from the
        // same environment.
        const ScopedEnv lcAll("LC_ALL", c.lcAll);
        const ScopedEnv lang("LANG", c.lang);
        EXPECT_EQ(LocaleCodePage(), c.codePage) << c.lang;
    }
    // With a KOI8-R locale, bytes that are not UTF-8 are converted from that code page instead of
    // CP1252.
    const ScopedEnv lcAll("LC_ALL", "ru_RU.KOI8-R");
    std::string line = "\xF0\xD2\xC9\xD7\xC5\xD4";
    ConvertLineEncoding(line, CharacterEncoding::Automatic);
    EXPECT_EQ(line, "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82");
}
