/*
 * Scans a check record's text line by line for the entries of its "Files" section without building
 * a document, so names keep their exact spelling. One walker feeds both functions: the streaming
 * form hands every entry on, and the exact lookup stops at the first entry spelled as asked.
 */
#include "files/CheckRecordEntries.h"

#include "base/Text.h"
#include "settings/IniDocument.h"

namespace {

constexpr const char* kSectionFiles = "Files";

// Calls `visit(name, rawValue)` for each entry of the file section until it returns false.
template <typename Visit> void ForEachFileEntry(std::string_view content, Visit visit)
{
    // Entries count only after a "Files" header, in any letter case, and until the next header;
    // lines before any header are skipped.
    bool inFiles = false;
    while (!content.empty()) {
        const std::size_t end = content.find('\n');
        const std::string_view line = WithoutLineEnd(content.substr(0, end));
        // A last line without "\n" is still read, and then the loop ends.
        content = end == std::string_view::npos ? std::string_view() : content.substr(end + 1);
        if (const auto section = IniDocument::SectionName(line)) {
            inFiles = EqualsNoCase(*section, kSectionFiles);
            continue;
        }
        const std::size_t equals = line.find('=');
        if (!inFiles || equals == std::string_view::npos) continue;
        // The name is trimmed and the value passed raw: it is everything after the first "=", so a
        // value may itself hold "=".
        if (!visit(Trim(line.substr(0, equals)), line.substr(equals + 1))) return;
    }
}

} // namespace

void ForEachCheckRecordFileEntry(std::string_view content,
                                 const std::function<void(std::string_view name, std::string value)>& take)
{
    ForEachFileEntry(content, [&](std::string_view name, std::string_view value) {
        take(name, IniDocument::ReadValue(value));
        return true;
    });
}

std::optional<std::string> CheckRecordExactValue(std::string_view content, std::string_view name)
{
    std::optional<std::string> found;
    ForEachFileEntry(content, [&](std::string_view entry, std::string_view value) {
        // The comparison is byte for byte, so "A.rar" does not match "a.rar"; the first matching
        // entry wins.
        if (entry != name) return true;
        found = IniDocument::ReadValue(value);
        return false;
    });
    return found;
}
