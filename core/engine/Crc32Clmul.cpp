#include "engine/Crc32Kernels.h"

#if defined(__x86_64__)

#include <immintrin.h>

// Folding by carry-less multiplication: several 128-bit lanes run side by side over the
// data, are folded into one lane, then to 64 and 32 bits, and Barrett reduction gives the
// register. Folding a lane forward by D bits multiplies its halves by x^(D+32) and x^(D-32)
// modulo the polynomial (bit-reflected, as the reflected CRC needs them).
//
// Two widths: four 128-bit lanes with PCLMULQDQ, and sixteen (four 512-bit registers) with
// VPCLMULQDQ. The CPUs at hand issue one carry-less multiply every other cycle whatever its
// width, so the wide form does four times the work per instruction. Only the functions
// below are compiled for these instruction sets; the program as a whole runs on any x86-64.

namespace {

#define QUORVANE_CLMUL __attribute__((target("pclmul,sse4.1")))
#define QUORVANE_CLMUL512 __attribute__((target("pclmul,sse4.1,avx512f,vpclmulqdq")))

constexpr std::size_t kFoldMinimum = 64;
constexpr std::size_t kWideFoldMinimum = 256;

// Fold distances as (x^(D-32), x^(D+32)) pairs, high then low.
constexpr long long kFold2048[] = {0x01322D1430, 0x011542778A};
constexpr long long kFold512[] = {0x01C6E41596, 0x0154442BD4};
constexpr long long kFold128[] = {0x00CCAA009E, 0x01751997D0};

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

// Folds in the remaining 16-byte blocks and reduces the lane to the 32-bit register. Always
// inlined: the wide path must not jump into SSE code with its upper register halves dirty
// (that slows every SSE instruction after it), and inlined the compiler clears them itself.
QUORVANE_CLMUL inline __attribute__((always_inline)) std::uint32_t FinishLane(__m128i x1, const std::uint8_t* p,
                                                                              std::size_t length)
{
    const __m128i k3k4 = _mm_set_epi64x(kFold128[0], kFold128[1]);
    const __m128i k5 = _mm_set_epi64x(0, 0x0163CD6124);              // x^64
    const __m128i poly = _mm_set_epi64x(0x01F7011641, 0x01DB710641); // mu, P
    const __m128i low32 = _mm_setr_epi32(-1, 0, -1, 0);

    for (; length >= 16; p += 16, length -= 16) x1 = Fold(x1, k3k4, LoadBlock(p));

    // 128 bits to 64.
    __m128i x = _mm_xor_si128(_mm_srli_si128(x1, 8), _mm_clmulepi64_si128(x1, k3k4, 0x10));
    x = _mm_xor_si128(_mm_srli_si128(x, 4), _mm_clmulepi64_si128(_mm_and_si128(x, low32), k5, 0x00));

    // Barrett reduction to 32 bits.
    __m128i t = _mm_clmulepi64_si128(_mm_and_si128(x, low32), poly, 0x10);
    t = _mm_clmulepi64_si128(_mm_and_si128(t, low32), poly, 0x00);
    return static_cast<std::uint32_t>(_mm_extract_epi32(_mm_xor_si128(x, t), 1));
}

// `length` is at least 64 and a multiple of 16; `reg` is the raw register.
QUORVANE_CLMUL std::uint32_t FoldRegister(std::uint32_t reg, const std::uint8_t* p, std::size_t length)
{
    const __m128i k1k2 = _mm_set_epi64x(kFold512[0], kFold512[1]);
    const __m128i k3k4 = _mm_set_epi64x(kFold128[0], kFold128[1]);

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
    return FinishLane(x1, p, length);
}

QUORVANE_CLMUL512 __m512i LoadWide(const std::uint8_t* p)
{
    return _mm512_loadu_si512(p);
}

QUORVANE_CLMUL512 __m512i FoldWide(__m512i lanes, __m512i constants, __m512i next)
{
    const __m512i low = _mm512_clmulepi64_epi128(lanes, constants, 0x00);
    const __m512i high = _mm512_clmulepi64_epi128(lanes, constants, 0x11);
    return _mm512_ternarylogic_epi64(low, high, next, 0x96); // low ^ high ^ next
}

// `length` is at least 256 and a multiple of 16; `reg` is the raw register.
QUORVANE_CLMUL512 std::uint32_t FoldRegisterWide(std::uint32_t reg, const std::uint8_t* p, std::size_t length)
{
    const __m512i k2048 = _mm512_set_epi64(kFold2048[0], kFold2048[1], kFold2048[0], kFold2048[1], kFold2048[0],
                                           kFold2048[1], kFold2048[0], kFold2048[1]);
    const __m512i k512 = _mm512_set_epi64(kFold512[0], kFold512[1], kFold512[0], kFold512[1], kFold512[0], kFold512[1],
                                          kFold512[0], kFold512[1]);
    const __m128i k3k4 = _mm_set_epi64x(kFold128[0], kFold128[1]);

    __m512i z1 = _mm512_xor_si512(LoadWide(p), _mm512_zextsi128_si512(_mm_cvtsi32_si128(static_cast<int>(reg))));
    __m512i z2 = LoadWide(p + 64);
    __m512i z3 = LoadWide(p + 128);
    __m512i z4 = LoadWide(p + 192);
    p += 256;
    length -= 256;

    for (; length >= 256; p += 256, length -= 256) {
        z1 = FoldWide(z1, k2048, LoadWide(p));
        z2 = FoldWide(z2, k2048, LoadWide(p + 64));
        z3 = FoldWide(z3, k2048, LoadWide(p + 128));
        z4 = FoldWide(z4, k2048, LoadWide(p + 192));
    }

    z1 = FoldWide(z1, k512, z2);
    z1 = FoldWide(z1, k512, z3);
    z1 = FoldWide(z1, k512, z4);
    for (; length >= 64; p += 64, length -= 64) z1 = FoldWide(z1, k512, LoadWide(p));

    // The four lanes of the last register, earliest first, into one.
    __m128i x1 = _mm512_maskz_extracti32x4_epi32(0xF, z1, 0);
    x1 = Fold(x1, k3k4, _mm512_maskz_extracti32x4_epi32(0xF, z1, 1));
    x1 = Fold(x1, k3k4, _mm512_maskz_extracti32x4_epi32(0xF, z1, 2));
    x1 = Fold(x1, k3k4, _mm512_maskz_extracti32x4_epi32(0xF, z1, 3));
    return FinishLane(x1, p, length);
}

#undef QUORVANE_CLMUL
#undef QUORVANE_CLMUL512

} // namespace

bool Crc32ClmulSupported()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
}

bool Crc32ClmulWideSupported()
{
    __builtin_cpu_init();
    return Crc32ClmulSupported() && __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("vpclmulqdq");
}

std::uint32_t Crc32UpdateClmul(std::uint32_t crc, const void* data, std::size_t length)
{
    if (length < kFoldMinimum) return Crc32UpdateSlicing(crc, data, length);
    const auto* p = static_cast<const std::uint8_t*>(data);
    const std::size_t folded = length & ~std::size_t{15};
    const std::uint32_t reg = FoldRegister(~crc, p, folded);
    return Crc32UpdateSlicing(~reg, p + folded, length - folded);
}

std::uint32_t Crc32UpdateClmulWide(std::uint32_t crc, const void* data, std::size_t length)
{
    if (length < kWideFoldMinimum) return Crc32UpdateClmul(crc, data, length);
    const auto* p = static_cast<const std::uint8_t*>(data);
    const std::size_t folded = length & ~std::size_t{15};
    const std::uint32_t reg = FoldRegisterWide(~crc, p, folded);
    return Crc32UpdateSlicing(~reg, p + folded, length - folded);
}

#else

bool Crc32ClmulSupported()
{
    return false;
}

bool Crc32ClmulWideSupported()
{
    return false;
}

std::uint32_t Crc32UpdateClmul(std::uint32_t crc, const void* data, std::size_t length)
{
    return Crc32UpdateSlicing(crc, data, length);
}

std::uint32_t Crc32UpdateClmulWide(std::uint32_t crc, const void* data, std::size_t length)
{
    return Crc32UpdateSlicing(crc, data, length);
}

#endif
