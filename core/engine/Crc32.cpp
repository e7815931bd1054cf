/*
 * Picks one CRC-32 kernel on the first call and uses it for every call after, and formats results
 * as fixed-width hex.
 */
#include "engine/Crc32.h"

#include "engine/Crc32Kernels.h"

std::uint32_t Crc32Update(std::uint32_t crc, const void* data, std::size_t length)
{
    // Decided once: the CPU does not change while the program runs.
    using Kernel = std::uint32_t (*)(std::uint32_t, const void*, std::size_t);
    static const Kernel kernel = Crc32ClmulWideSupported() ? Crc32UpdateClmulWide
                                 : Crc32ClmulSupported()   ? Crc32UpdateClmul
                                                           : Crc32UpdateSlicing;
    return kernel(crc, data, length);
}

std::string CRC32ToHex(std::uint32_t value)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text(8, '0');
    // Fills the digits from last to first, four bits each; 0x1F leaves the preset zeros and gives
    // "0000001F".
    for (std::size_t i = text.size(); i-- > 0;) {
        text[i] = kDigits[value & 0xF];
        value >>= 4;
    }
    return text;
}
