#include "engine/Crc32Kernels.h"

#include <array>
#include <bit>
#include <cstring>

namespace {

constexpr std::uint32_t kPolynomial = 0xEDB88320u;
constexpr std::size_t kSlices = 16;

using Crc32Tables = std::array<std::array<std::uint32_t, 256>, kSlices>;

// Table k gives the effect of a byte followed by k zero bytes, so that sixteen bytes can be
// looked up independently and their effects XORed together.
constexpr Crc32Tables MakeTables()
{
    Crc32Tables tables{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t reg = i;
        for (int bit = 0; bit < 8; ++bit) reg = (reg & 1u) ? (reg >> 1) ^ kPolynomial : reg >> 1;
        tables[0][i] = reg;
    }
    for (std::size_t k = 1; k < kSlices; ++k)
        for (std::size_t i = 0; i < 256; ++i) {
            const std::uint32_t prev = tables[k - 1][i];
            tables[k][i] = (prev >> 8) ^ tables[0][prev & 0xFFu];
        }
    return tables;
}

constexpr Crc32Tables kTables = MakeTables();

std::uint32_t LoadLittleEndian32(const std::uint8_t* p)
{
    std::uint32_t value;
    std::memcpy(&value, p, sizeof value);
    if constexpr (std::endian::native == std::endian::big) value = __builtin_bswap32(value);
    return value;
}

std::uint32_t Slice(std::size_t table, std::uint32_t word, int shift)
{
    return kTables[table][(word >> shift) & 0xFFu];
}

// The four bytes of `word` through tables `top` down to `top` - 3.
std::uint32_t SliceWord(std::uint32_t word, std::size_t top)
{
    return Slice(top, word, 0) ^ Slice(top - 1, word, 8) ^ Slice(top - 2, word, 16) ^ Slice(top - 3, word, 24);
}

// Hides a value's origin from the optimiser, which would otherwise merge separate XOR sums
// back into one serial chain.
std::uint32_t Opaque(std::uint32_t value)
{
#if defined(__GNUC__)
    asm("" : "+r"(value));
#endif
    return value;
}

} // namespace

std::uint32_t Crc32TableStep(std::uint32_t reg, std::uint8_t byte)
{
    return kTables[0][(reg ^ byte) & 0xFFu] ^ (reg >> 8);
}

std::uint32_t Crc32UpdateBytewise(std::uint32_t crc, const void* data, std::size_t length)
{
    const auto* p = static_cast<const std::uint8_t*>(data);
    std::uint32_t reg = ~crc;
    for (std::size_t i = 0; i < length; ++i) reg = Crc32TableStep(reg, p[i]);
    return ~reg;
}

std::uint32_t Crc32UpdateSlicing(std::uint32_t crc, const void* data, std::size_t length)
{
    const auto* p = static_cast<const std::uint8_t*>(data);
    std::uint32_t reg = ~crc;
    for (; length >= kSlices; p += kSlices, length -= kSlices) {
        // Only the first four bytes meet the register: the other twelve are looked up ahead,
        // and the chain from one round to the next is just the four lookups and three XORs.
        const std::uint32_t ahead = SliceWord(LoadLittleEndian32(p + 4), 11) ^ SliceWord(LoadLittleEndian32(p + 8), 7) ^
                                    SliceWord(LoadLittleEndian32(p + 12), 3);
        const std::uint32_t first = LoadLittleEndian32(p) ^ reg;
        reg = Opaque(ahead) ^ Opaque(Slice(15, first, 0) ^ Slice(14, first, 8)) ^
              Opaque(Slice(13, first, 16) ^ Slice(12, first, 24));
    }
    for (; length > 0; ++p, --length) reg = Crc32TableStep(reg, *p);
    return ~reg;
}
