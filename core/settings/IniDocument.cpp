/*
 * Parses INI text into sections of lines and writes it back, so that every line not changed since
 * the read comes out exactly as it was read. Parse fills m_sections, starting with an unheaded
 * section for text before any header. Value reads through an index that BuildIndex fills lazily;
 * SetValue and EraseSection drop it before they change anything. ParseWithout filters sections on
 * the raw text before parsing. SectionName and ReadValue give other readers the same rules Parse
 * and Value follow.
 */
#include "settings/IniDocument.h"

#include "base/Text.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

// Blanks at both ends go, and CRs at the end too: once written before a line end, the next
// read would take them for part of it.
std::string_view TrimText(std::string_view text)
{
    // After Trim, the loop strips any mix of CR, blank and tab from the end one character at a
    // time, so "a \r" becomes "a".
    text = Trim(text);
    while (!text.empty() && (text.back() == '\r' || text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

std::string Unquote(std::string_view value)
{
    // Only one pair of matching quotes goes: "\"x\"" gives x, "''x''" gives 'x', while "'x\"" and
    // a lone quote of size 1 stay as they are.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return std::string(value.substr(1, value.size() - 2));
    return std::string(value);
}

} // namespace

IniDocument IniDocument::Parse(std::string_view content)
{
    IniDocument doc;
    // This unheaded section holds the lines before the first header, so Serialize writes no
    // "[...]" for it, and m_sections.back() below always has a section to append to.
    doc.m_sections.push_back(Section{});
    std::size_t pos = 0;
    while (pos < content.size()) {
        std::size_t end = content.find('\n', pos);
        if (end == std::string_view::npos) end = content.size();
        // Lines end at '\n', and a last line without one is still read; text ending in "\n" yields
        // no extra empty line, because pos then equals the size. Serialize ends every line with
        // "\n", so a file without a final line end gains one.
        const std::string_view line = WithoutLineEnd(content.substr(pos, end - pos));
        pos = end + 1;

        // A header whose name appeared before still opens its own Section; only BuildIndex treats
        // both as one.
        if (const auto name = SectionName(line)) {
            doc.m_sections.push_back(Section{std::string(*name), true, {}});
            continue;
        }
        const std::string_view trimmed = Trim(line);
        // The key ends at the first '=', so "a=b=c" gives key "a" and value "b=c".
        const std::size_t eq = line.find('=');
        const bool comment = !trimmed.empty() && (trimmed.front() == ';' || trimmed.front() == '#');
        // Comments, lines without '=' and lines like "=x" become raw-only lines with an empty Key,
        // which Serialize writes back verbatim and BuildIndex skips.
        if (eq == std::string_view::npos || comment || Trim(line.substr(0, eq)).empty()) {
            doc.m_sections.back().Lines.push_back(Line{{}, {}, std::string(line)});
            continue;
        }
        // The entry keeps its raw text, so it is written back byte for byte until SetValue clears
        // Raw; the stored value keeps its quotes.
        doc.m_sections.back().Lines.push_back(
            Line{std::string(Trim(line.substr(0, eq))), std::string(TrimText(line.substr(eq + 1))), std::string(line)});
    }
    return doc;
}

std::string IniDocument::Serialize() const
{
    std::string out;
    for (const Section& section : m_sections) {
        // The header is rebuilt from the trimmed name, so a section read as "[ Foo ]" is written
        // as "[Foo]".
        if (section.Headed) out += "[" + section.Name + "]\n";
        // Lines with a raw text, and non-entries, are written raw; an entry whose Raw was cleared
        // is rebuilt as Key=Value, and the blank Line{} that SetValue adds comes out as an empty
        // line.
        for (const Line& line : section.Lines)
            out += line.Key.empty() || !line.Raw.empty() ? line.Raw + "\n" : line.Key + "=" + line.Value + "\n";
    }
    return out;
}

const IniDocument::Section* IniDocument::FindSection(std::string_view name) const
{
    for (const Section& section : m_sections)
        if (section.Headed && EqualsNoCase(section.Name, name)) return &section;
    return nullptr;
}

IniDocument::Section* IniDocument::FindSection(std::string_view name)
{
    // The pointer comes from this non-const document, so removing const gives back what it already
    // was.
    return const_cast<Section*>(std::as_const(*this).FindSection(name));
}

void IniDocument::BuildIndex() const
{
    // Every stored pointer points into a Line inside m_sections, which is why any change to
    // m_sections must clear Built first.
    m_index.Entries.clear();
    for (const Section& section : m_sections) {
        if (!section.Headed) continue;
        const std::string prefix = ToLowerAscii(section.Name) + '\n';
        // A section written twice by hand is read as one; the first entry of a key wins.
        for (const Line& line : section.Lines)
            if (!line.Key.empty()) m_index.Entries.emplace(prefix + ToLowerAscii(line.Key), &line.Value);
    }
    m_index.Built = true;
}

std::optional<std::string> IniDocument::Value(std::string_view section, std::string_view key) const
{
    // m_index is mutable, so this const lookup may build the index on first use.
    if (!m_index.Built) BuildIndex();
    // Names are trimmed and lower-cased like the index keys, so Value(" Info ", "VERSION") finds
    // "[info]" and "Version".
    std::string lookup = ToLowerAscii(Trim(section));
    lookup += '\n';
    lookup += ToLowerAscii(Trim(key));
    const auto found = m_index.Entries.find(lookup);
    if (found == m_index.Entries.end()) return std::nullopt;
    return Unquote(*found->second);
}

IniDocument IniDocument::ParseWithout(std::string_view content, std::string_view section)
{
    section = Trim(section);
    std::string kept;
    bool skipping = false;
    std::size_t pos = 0;
    while (pos < content.size()) {
        std::size_t end = content.find('\n', pos);
        if (end == std::string_view::npos) end = content.size();
        const std::string_view line = content.substr(pos, end - pos);
        // Every header resets the flag, so skipping runs from a matching header, which is itself
        // dropped, up to the next header of another name; lines before the first header are always
        // kept.
        if (const auto name = SectionName(WithoutLineEnd(line))) skipping = EqualsNoCase(*name, section);
        // For a last line without '\n' the length runs one past the end, and substr clamps it to
        // the remaining text.
        if (!skipping) kept += content.substr(pos, end + 1 - pos); // with its line end, if any
        pos = end + 1;
    }
    return Parse(kept);
}

std::optional<std::string_view> IniDocument::SectionName(std::string_view line)
{
    const std::string_view trimmed = TrimText(line);
    // At least "[]" is needed, which gives an empty name; text after the ']' such as "[a] ;x"
    // makes the line no section.
    if (trimmed.size() < 2 || trimmed.front() != '[' || trimmed.back() != ']') return std::nullopt;
    return Trim(trimmed.substr(1, trimmed.size() - 2));
}

std::string IniDocument::ReadValue(std::string_view afterEquals)
{
    return Unquote(TrimText(afterEquals));
}

void IniDocument::SetValue(std::string_view section, std::string_view key, std::string_view value)
{
    // Dropped before anything moves: adding a section can reallocate m_sections and leave the
    // index pointers dangling.
    m_index.Built = false;
    section = Trim(section);
    key = Trim(key);
    Section* found = FindSection(section);
    if (!found) {
        // A blank line keeps sections apart for the human reader.
        if (!m_sections.empty()) {
            Section& last = m_sections.back();
            // A blank line is added only when the last section holds something and does not
            // already end in a blank line, so an empty document gets no leading blank line.
            if ((last.Headed || !last.Lines.empty()) &&
                (last.Lines.empty() || !Trim(last.Lines.back().Raw).empty() || !last.Lines.back().Key.empty()))
                last.Lines.push_back(Line{});
        }
        m_sections.push_back(Section{std::string(section), true, {}});
        found = &m_sections.back();
    }
    for (Line& line : found->Lines) {
        if (!line.Key.empty() && EqualsNoCase(line.Key, key)) {
            // An equal value leaves Raw untouched, so the line keeps its original spacing. The
            // comparison is against the stored text: stored "\"x\"" and new x differ and the line
            // is rewritten.
            if (line.Value == value) return;
            line.Value = std::string(value);
            // With Raw empty Serialize writes Key=Value, keeping the key's spelling as first read;
            // only the first matching entry changes, the same one Value reads.
            line.Raw.clear();
            return;
        }
    }
    // A new key goes after the last entry, before trailing blank lines that separate sections.
    auto insertAt = found->Lines.end();
    // For lines [a=1, "", ""] the new key lands at index 1, before both blanks; a comment line
    // stops the walk, because its trimmed raw text is not empty.
    while (insertAt != found->Lines.begin() && std::prev(insertAt)->Key.empty() &&
           Trim(std::prev(insertAt)->Raw).empty())
        --insertAt;
    found->Lines.insert(insertAt, Line{std::string(key), std::string(value), {}});
}

void IniDocument::EraseSection(std::string_view section)
{
    m_index.Built = false;
    section = Trim(section);
    // Every headed section of that name goes, including duplicates; the unheaded lines before the
    // first header are never removed.
    std::erase_if(m_sections, [&](const Section& s) { return s.Headed && EqualsNoCase(s.Name, section); });
}

bool IniDocument::HasSection(std::string_view section) const
{
    return FindSection(Trim(section)) != nullptr;
}
