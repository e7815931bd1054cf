#include "engine/Crc32Kernels.h"

#if defined(__x86_64__)

#include <immintrin.h>

// Folding by carry-less multiplication: four 128-bit lanes run side by side over 64 bytes
// per round, are folded into one lane, then to 64 and 32 bits, and Barrett reduction gives
// the register. The constants are powers of x modulo the polynomial, bit-reflected, as the
// reflected CRC needs them. Only these functions use PCLMULQDQ and SSE4.1; the program as
// a whole runs on any x86-64.

namespace {

constexpr std::size_t kFoldMinimum = 64;

#define QUORVANE_CLMUL __attribute__((target("pclmul,sse4.1")))

QUORVANE_CLMUL __m128i LoadBlock(const std::uint8_t* p)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

// One lane moved forward over `constants`' distance and combined with `next`.
QUORVANE_CLMUL __m128i Fold(__m128i lane, __m128i constants, __m128i next)
{
    const __m128i low = _mm_clmulepi64_si128(lane, constants, 0x00);
    const __m128i high = _mm_clmulepi64_si128(lane, constants, 0x11);
    return _mm_xor_si128(_mm_xor_si128(high, low), next);
}

// `length` is at least 64 and a multiple of 16; `reg` is the raw register.
QUORVANE_CLMUL std::uint32_t FoldRegister(std::uint32_t reg, const std::uint8_t* p, std::size_t length)
{
    const __m128i k1k2 = _mm_set_epi64x(0x01C6E41596, 0x0154442BD4); // x^(512-32), x^(512+32)
    const __m128i k3k4 = _mm_set_epi64x(0x00CCAA009E, 0x01751997D0); // x^(128-32), x^(128+32)
    const __m128i k5 = _mm_set_epi64x(0, 0x0163CD6124);               // x^64
    const __m128i poly = _mm_set_epi64x(0x01F7011641, 0x01DB710641);  // mu, P
    const __m128i low32 = _mm_setr_epi32(-1, 0, -1, 0);

    __m128i x1 = _mm_xor_si128(LoadBlock(p), _mm_cvtsi32_si128(static_cast<int>(reg)));
    __m128i x2 = LoadBlock(p + 16);
    __m128i x3 = LoadBlock(p + 32);
    __m128i x4 = LoadBlock(p + 48);
    p += 64;
    length -= 64;

    for (; length >= 64; p += 64, length -= 64) {
        x1 = Fold(x1, k1k2, LoadBlock(p));
        x2 = Fold(x2, k1k2, LoadBlock(p + 16));
        x3 = Fold(x3, k1k2, LoadBlock(p + 32));
        x4 = Fold(x4, k1k2, LoadBlock(p + 48));
    }

    x1 = Fold(x1, k3k4, x2);
    x1 = Fold(x1, k3k4, x3);
    x1 = Fold(x1, k3k4, x4);
    for (; length >= 16; p += 16, length -= 16) x1 = Fold(x1, k3k4, LoadBlock(p));

    // 128 bits to 64.
    __m128i x = _mm_xor_si128(_mm_srli_si128(x1, 8), _mm_clmulepi64_si128(x1, k3k4, 0x10));
    x = _mm_xor_si128(_mm_srli_si128(x, 4), _mm_clmulepi64_si128(_mm_and_si128(x, low32), k5, 0x00));

    // Barrett reduction to 32 bits.
    __m128i t = _mm_clmulepi64_si128(_mm_and_si128(x, low32), poly, 0x10);
    t = _mm_clmulepi64_si128(_mm_and_si128(t, low32), poly, 0x00);
    return static_cast<std::uint32_t>(_mm_extract_epi32(_mm_xor_si128(x, t), 1));
}

#undef QUORVANE_CLMUL

} // namespace

bool Crc32ClmulSupported()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
}

std::uint32_t Crc32UpdateClmul(std::uint32_t crc, const void* data, std::size_t length)
{
    if (length < kFoldMinimum) return Crc32UpdateSlicing(crc, data, length);
    const auto* p = static_cast<const std::uint8_t*>(data);
    const std::size_t folded = length & ~std::size_t{15};
    const std::uint32_t reg = FoldRegister(~crc, p, folded);
    return Crc32UpdateSlicing(~reg, p + folded, length - folded);
}

#else

bool Crc32ClmulSupported()
{
    return false;
}

std::uint32_t Crc32UpdateClmul(std::uint32_t crc, const void* data, std::size_t length)
{
    return Crc32UpdateSlicing(crc, data, length);
}

#endif
