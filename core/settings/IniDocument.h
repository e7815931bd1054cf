#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// One INI text in memory: sections in square brackets, "key=value" lines, section and key
// names compared without regard to letter case, names and order kept as first written.
// Keys such as "Icon#0", "Notebook-Page#10" or names holding "/" are taken as they stand.
// Lines the format does not know (comments, blank lines) are kept as they are.
class IniDocument {
public:
    static IniDocument Parse(std::string_view content);
    // Parses the text as if every section named `section` had been erased afterwards, without
    // holding those sections' lines even for a moment.
    static IniDocument ParseWithout(std::string_view content, std::string_view section);
    std::string Serialize() const;

    // The value after the first "=", trimmed, without one pair of matching enclosing quotes.
    std::optional<std::string> Value(std::string_view section, std::string_view key) const;
    // How Parse reads a line, for other readers of the same text: the name of a section line
    // ("[name]"; nothing for any other line), and the value that an entry's text after its "="
    // stands for, as Value gives it.
    static std::optional<std::string_view> SectionName(std::string_view line);
    static std::string ReadValue(std::string_view afterEquals);
    // Sets the key, adding the section at the end and the key at the end of its section when new.
    void SetValue(std::string_view section, std::string_view key, std::string_view value);
    // Removes the section with every key in it.
    void EraseSection(std::string_view section);
    bool HasSection(std::string_view section) const;

private:
    struct Line {
        std::string Key;   // empty for a line that is not an entry
        std::string Value; // as stored, quotes included
        std::string Raw;   // the line as read; written back as it was until the entry changes
    };
    struct Section {
        std::string Name; // empty for the lines before the first section
        bool Headed = false;
        std::vector<Line> Lines;
    };

    const Section* FindSection(std::string_view name) const;
    Section* FindSection(std::string_view name);

    void BuildIndex() const;

    std::vector<Section> m_sections;
    // "section\nkey" in lower case -> the first matching entry's stored value; built on the
    // first lookup and dropped by every change, so that repeated reads need no scan. It points
    // into this document, so a copy or a move starts without one.
    struct LookupIndex {
        std::unordered_map<std::string, const std::string*> Entries;
        bool Built = false;
        LookupIndex() = default;
        LookupIndex(const LookupIndex&) {}
        LookupIndex& operator=(const LookupIndex&)
        {
            Entries.clear();
            Built = false;
            return *this;
        }
    };
    mutable LookupIndex m_index;
};
