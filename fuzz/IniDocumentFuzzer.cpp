// The INI reader under the configuration, the language files and the check records, with
// the round trip the store relies on: a document saved and read again saves the same text, and a
// section left out while parsing gives what erasing it gives.
#include "settings/IniDocument.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view content(reinterpret_cast<const char*>(data), size);
    IniDocument document = IniDocument::Parse(content);

    // Lookups the program makes, and the names of the input's first line as section and key.
    const std::string_view firstLine = content.substr(0, content.find('\n'));
    const std::string_view firstKey = firstLine.substr(0, firstLine.find('='));
    [[maybe_unused]] const auto language = document.Value("Info", "Version");
    [[maybe_unused]] const auto file = document.Value("Files", firstKey);
    [[maybe_unused]] const bool present = document.HasSection(firstLine);

    const std::string saved = document.Serialize();
    if (IniDocument::Parse(saved).Serialize() != saved) __builtin_trap();

    // A section left out while parsing, as a check record's file section is, is what erasing it
    // afterwards leaves.
    IniDocument erased = document;
    erased.EraseSection("Files");
    if (IniDocument::ParseWithout(content, "Files").Serialize() != erased.Serialize()) __builtin_trap();

    document.SetValue("Files", "probe.bin", "ok");
    document.SetValue(firstLine, "Time", "08:15:00");
    document.EraseSection("quorvane");
    const std::string changed = document.Serialize();
    if (IniDocument::Parse(changed).Value("Files", "probe.bin") != "ok") __builtin_trap();
    return 0;
}
