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
    // The name decides only between SHA-512 and BLAKE2b: odd sizes read as a BLAKE2b list.
    const RecognizedList recognized = RecognizeList(lines, size % 2 == 1 ? "B2SUMS" : "list.sha512");
    const ChecksumLayout fileType = recognized.Layout;
    if (fileType == ChecksumLayout::None) return 0;
    std::size_t startLine = 0;
    if (fileType == ChecksumLayout::Sfv) startLine = CollectSfvComments(lines).StartLine;
    for (std::size_t index = startLine; index < lines.size(); ++index) {
        if (!IsEntryLine(lines[index])) continue;
        [[maybe_unused]] const std::string name = EntryName(fileType, lines[index]);
        [[maybe_unused]] const std::string checksum = EntryChecksum(fileType, lines[index], recognized.Digest);
    }
    return 0;
}
