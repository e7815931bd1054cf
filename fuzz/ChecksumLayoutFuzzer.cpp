// The layout test and the parts of an entry line, on lines as the reader splits them.
#include "checksumfile/ChecksumLayout.h"
#include "checksumfile/ChecksumTextFile.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::string> lines = SplitTextLines(std::string_view(reinterpret_cast<const char*>(data), size));
    const ChecksumLayout fileType = RecognizeLayout(lines);
    if (fileType == ChecksumLayout::None) return 0;
    std::size_t startLine = 0;
    if (fileType == ChecksumLayout::Sfv) startLine = CollectSfvComments(lines).StartLine;
    for (std::size_t index = startLine; index < lines.size(); ++index) {
        if (!IsEntryLine(lines[index])) continue;
        [[maybe_unused]] const std::string name = EntryName(fileType, lines[index]);
        [[maybe_unused]] const std::string checksum = EntryChecksum(fileType, lines[index]);
    }
    return 0;
}
