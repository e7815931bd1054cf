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
        for (int bit = 0; bit < 8; ++bit)
            reg = (reg & 1u) ? (reg >> 1) ^ kPolynomial : reg >> 1;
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

std::uint64_t LoadLittleEndian64(const std::uint8_t* p)
{
    std::uint64_t value;
    std::memcpy(&value, p, sizeof value);
    if constexpr (std::endian::native == std::endian::big) value = __builtin_bswap64(value);
    return value;
}

std::uint32_t Slice(std::size_t table, std::uint64_t word, int shift)
{
    return kTables[table][(word >> shift) & 0xFFu];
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
        const std::uint64_t lo = LoadLittleEndian64(p) ^ reg;
        const std::uint64_t hi = LoadLittleEndian64(p + 8);
        // Two independent halves, joined at the end: as one long XOR chain the lookups
        // would wait for each other.
        const std::uint32_t first = Slice(15, lo, 0) ^ Slice(14, lo, 8) ^ Slice(13, lo, 16) ^ Slice(12, lo, 24)
                                  ^ Slice(11, lo, 32) ^ Slice(10, lo, 40) ^ Slice(9, lo, 48) ^ Slice(8, lo, 56);
        const std::uint32_t second = Slice(7, hi, 0) ^ Slice(6, hi, 8) ^ Slice(5, hi, 16) ^ Slice(4, hi, 24)
                                   ^ Slice(3, hi, 32) ^ Slice(2, hi, 40) ^ Slice(1, hi, 48) ^ Slice(0, hi, 56);
        reg = Opaque(first) ^ Opaque(second);
    }
    for (; length > 0; ++p, --length) reg = Crc32TableStep(reg, *p);
    return ~reg;
}
