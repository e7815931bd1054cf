/*
 * Hashes many independent MD5 messages at once, one per 32-bit vector lane, with a plain per-lane
 * loop when no vector width applies. Md5LaneWidth picks 16 (AVX-512), 8 (AVX2) or 0 at run time,
 * and Md5TransformLanes sends whole blocks to the matching kernel. Md5LaneHasher sits above it:
 * Give splits each lane's piece into whole blocks and a carried tail, Run hashes every busy lane
 * as far as the shortest one, and Finish ends a lane's message through Md5Hasher. Give for a lane
 * needs Start first, and is only given a new piece once Hungry reports it empty.
 */
#include "engine/Md5Lanes.h"

#include "engine/Md5.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace {

// The 64 steps: constant, message word, rotation; rounds of 16 with F, G, H and I.
struct Step {
    // K is added to every lane as a broadcast. Word picks one of the 16 message words gathered for
    // the block. Shift is the left rotation, between 4 and 23 in every entry, so the AVX2 right
    // shift by 32 - Shift never reaches 32.
    std::uint32_t K;
    int Word;
    int Shift;
};
constexpr Step kSteps[64] = {
    {0xD76AA478u, 0, 7},   {0xE8C7B756u, 1, 12},  {0x242070DBu, 2, 17},  {0xC1BDCEEEu, 3, 22},  {0xF57C0FAFu, 4, 7},
    {0x4787C62Au, 5, 12},  {0xA8304613u, 6, 17},  {0xFD469501u, 7, 22},  {0x698098D8u, 8, 7},   {0x8B44F7AFu, 9, 12},
    {0xFFFF5BB1u, 10, 17}, {0x895CD7BEu, 11, 22}, {0x6B901122u, 12, 7},  {0xFD987193u, 13, 12}, {0xA679438Eu, 14, 17},
    {0x49B40821u, 15, 22}, {0xF61E2562u, 1, 5},   {0xC040B340u, 6, 9},   {0x265E5A51u, 11, 14}, {0xE9B6C7AAu, 0, 20},
    {0xD62F105Du, 5, 5},   {0x02441453u, 10, 9},  {0xD8A1E681u, 15, 14}, {0xE7D3FBC8u, 4, 20},  {0x21E1CDE6u, 9, 5},
    {0xC33707D6u, 14, 9},  {0xF4D50D87u, 3, 14},  {0x455A14EDu, 8, 20},  {0xA9E3E905u, 13, 5},  {0xFCEFA3F8u, 2, 9},
    {0x676F02D9u, 7, 14},  {0x8D2A4C8Au, 12, 20}, {0xFFFA3942u, 5, 4},   {0x8771F681u, 8, 11},  {0x6D9D6122u, 11, 16},
    {0xFDE5380Cu, 14, 23}, {0xA4BEEA44u, 1, 4},   {0x4BDECFA9u, 4, 11},  {0xF6BB4B60u, 7, 16},  {0xBEBFBC70u, 10, 23},
    {0x289B7EC6u, 13, 4},  {0xEAA127FAu, 0, 11},  {0xD4EF3085u, 3, 16},  {0x04881D05u, 6, 23},  {0xD9D4D039u, 9, 4},
    {0xE6DB99E5u, 12, 11}, {0x1FA27CF8u, 15, 16}, {0xC4AC5665u, 2, 23},  {0xF4292244u, 0, 6},   {0x432AFF97u, 7, 10},
    {0xAB9423A7u, 14, 15}, {0xFC93A039u, 5, 21},  {0x655B59C3u, 12, 6},  {0x8F0CCC92u, 3, 10},  {0xFFEFF47Du, 10, 15},
    {0x85845DD1u, 1, 21},  {0x6FA87E4Fu, 8, 6},   {0xFE2CE6E0u, 15, 10}, {0xA3014314u, 6, 15},  {0x4E0811A1u, 13, 21},
    {0xF7537E82u, 4, 6},   {0xBD3AF235u, 11, 10}, {0x2AD7D2BBu, 2, 15},  {0xEB86D391u, 9, 21},
};

#if defined(__x86_64__)

// These attributes let the two kernels use the instructions without building the whole file for
// them; they are reached only through a width that Md5TransformLanes is given.
#define QUORVANE_AVX2 __attribute__((target("avx2")))
#define QUORVANE_AVX512 __attribute__((target("avx512f")))

// Each lane's message words are gathered from its own data: the addresses are offsets from
// the first lane's data, counted in whole numbers so that no pointers of different buffers
// are subtracted.
QUORVANE_AVX2 void TransformAvx2(Md5State* states, const std::uint8_t* const* data, std::size_t lanes,
                                 std::size_t blocks)
{
    constexpr std::size_t kWidth = 8;
    alignas(32) std::uint32_t words[4][kWidth];
    alignas(32) long long offsets[kWidth];
    const auto base = reinterpret_cast<std::uintptr_t>(data[0]);
    for (std::size_t lane = 0; lane < kWidth; ++lane) {
        // Lanes past `lanes` copy lane 0's state and offset 0, so they hash lane 0's data again;
        // the store loop at the end writes back only the first `lanes` states.
        const std::size_t from = lane < lanes ? lane : 0;
        for (int w = 0; w < 4; ++w) words[w][lane] = states[from][static_cast<std::size_t>(w)];
        offsets[lane] = static_cast<long long>(reinterpret_cast<std::uintptr_t>(data[from]) - base);
    }
    __m256i a = _mm256_load_si256(reinterpret_cast<const __m256i*>(words[0]));
    __m256i b = _mm256_load_si256(reinterpret_cast<const __m256i*>(words[1]));
    __m256i c = _mm256_load_si256(reinterpret_cast<const __m256i*>(words[2]));
    __m256i d = _mm256_load_si256(reinterpret_cast<const __m256i*>(words[3]));
    // A gather with 64-bit indices fetches four words, so the eight byte offsets are held as two
    // halves: lanes 0-3 in low and lanes 4-7 in high.
    __m256i low = _mm256_load_si256(reinterpret_cast<const __m256i*>(offsets));
    __m256i high = _mm256_load_si256(reinterpret_cast<const __m256i*>(offsets + 4));
    const __m256i step = _mm256_set1_epi64x(64);
    const __m256i ones = _mm256_set1_epi32(-1);
    const auto* origin = reinterpret_cast<const int*>(data[0]);
    for (std::size_t block = 0; block < blocks; ++block) {
        __m256i m[16];
        for (int w = 0; w < 16; ++w) {
            const __m256i at = _mm256_set1_epi64x(4 * w);
            // Scale 1 makes the offsets plain byte distances from data[0]; each 4-byte load on x86
            // is read little-endian, which is MD5's word order.
            const __m128i lo = _mm256_i64gather_epi32(origin, _mm256_add_epi64(low, at), 1);
            const __m128i hi = _mm256_i64gather_epi32(origin, _mm256_add_epi64(high, at), 1);
            // Lanes 0-3 go in the low 128 bits, matching the lane order of a, b, c and d.
            m[w] = _mm256_set_m128i(hi, lo);
        }
        const __m256i a0 = a, b0 = b, c0 = c, d0 = d;
#pragma GCC unroll 64
        for (int i = 0; i < 64; ++i) {
            const Step& s = kSteps[i];
            __m256i f;
            if (i < 16) f = _mm256_xor_si256(d, _mm256_and_si256(b, _mm256_xor_si256(c, d)));
            else if (i < 32) f = _mm256_or_si256(_mm256_and_si256(b, d), _mm256_andnot_si256(d, c));
            else if (i < 48) f = _mm256_xor_si256(_mm256_xor_si256(b, c), d);
            else f = _mm256_xor_si256(c, _mm256_or_si256(b, _mm256_xor_si256(d, ones)));
            __m256i t = _mm256_add_epi32(a, _mm256_add_epi32(m[s.Word], _mm256_set1_epi32(static_cast<int>(s.K))));
            t = _mm256_add_epi32(t, f);
            // A 32-bit rotate left by Shift, made from two shifts, since AVX2 has no vector
            // rotate.
            t = _mm256_or_si256(_mm256_slli_epi32(t, s.Shift), _mm256_srli_epi32(t, 32 - s.Shift));
            // The registers turn by one each step: the new b is b plus the rotated sum, and the
            // old b, c and d move down.
            a = d;
            d = c;
            c = b;
            b = _mm256_add_epi32(b, t);
        }
        a = _mm256_add_epi32(a, a0);
        b = _mm256_add_epi32(b, b0);
        c = _mm256_add_epi32(c, c0);
        d = _mm256_add_epi32(d, d0);
        // Every lane moves 64 bytes on, so all offsets stay relative to data[0].
        low = _mm256_add_epi64(low, step);
        high = _mm256_add_epi64(high, step);
    }
    _mm256_store_si256(reinterpret_cast<__m256i*>(words[0]), a);
    _mm256_store_si256(reinterpret_cast<__m256i*>(words[1]), b);
    _mm256_store_si256(reinterpret_cast<__m256i*>(words[2]), c);
    _mm256_store_si256(reinterpret_cast<__m256i*>(words[3]), d);
    for (std::size_t lane = 0; lane < lanes; ++lane)
        for (int w = 0; w < 4; ++w) states[lane][static_cast<std::size_t>(w)] = words[w][lane];
}

QUORVANE_AVX512 void TransformAvx512(Md5State* states, const std::uint8_t* const* data, std::size_t lanes,
                                     std::size_t blocks)
{
    constexpr std::size_t kWidth = 16;
    alignas(64) std::uint32_t words[4][kWidth];
    alignas(64) long long offsets[kWidth];
    const auto base = reinterpret_cast<std::uintptr_t>(data[0]);
    for (std::size_t lane = 0; lane < kWidth; ++lane) {
        const std::size_t from = lane < lanes ? lane : 0;
        for (int w = 0; w < 4; ++w) words[w][lane] = states[from][static_cast<std::size_t>(w)];
        offsets[lane] = static_cast<long long>(reinterpret_cast<std::uintptr_t>(data[from]) - base);
    }
    __m512i a = _mm512_load_si512(words[0]);
    __m512i b = _mm512_load_si512(words[1]);
    __m512i c = _mm512_load_si512(words[2]);
    __m512i d = _mm512_load_si512(words[3]);
    __m512i low = _mm512_load_si512(offsets);
    __m512i high = _mm512_load_si512(offsets + 8);
    const __m512i step = _mm512_set1_epi64(64);
    const void* origin = data[0];
    const __m256i zero = _mm256_setzero_si256();
    for (std::size_t block = 0; block < blocks; ++block) {
        __m512i m[16];
        for (int w = 0; w < 16; ++w) {
            const __m512i at = _mm512_set1_epi64(4 * w);
            // The masked forms throughout: the plain ones start from an undefined register, which
            // the compiler takes for a value used before it is set.
            const __m256i lo = _mm512_mask_i64gather_epi32(zero, 0xFF, _mm512_add_epi64(low, at), origin, 1);
            const __m256i hi = _mm512_mask_i64gather_epi32(zero, 0xFF, _mm512_add_epi64(high, at), origin, 1);
            // The zero-masked broadcast puts lo into 64-bit elements 0-3 and clears the upper
            // half. The masked broadcast then fills elements 4-7 with hi, which gives lanes 0-7
            // from lo and 8-15 from hi.
            m[w] = _mm512_mask_broadcast_i64x4(_mm512_maskz_broadcast_i64x4(0x0F, lo), 0xF0, hi);
        }
        const __m512i a0 = a, b0 = b, c0 = c, d0 = d;
#pragma GCC unroll 64
        for (int i = 0; i < 64; ++i) {
            const Step& s = kSteps[i];
            // The round functions as one three-input logic operation each.
            __m512i f;
            // Each immediate is the 8-entry truth table of the round function, with b, c and d as
            // the three inputs.
            if (i < 16) f = _mm512_ternarylogic_epi32(b, c, d, 0xCA);
            else if (i < 32) f = _mm512_ternarylogic_epi32(b, c, d, 0xE4);
            else if (i < 48) f = _mm512_ternarylogic_epi32(b, c, d, 0x96);
            else f = _mm512_ternarylogic_epi32(b, c, d, 0x39);
            __m512i t = _mm512_add_epi32(a, _mm512_add_epi32(m[s.Word], _mm512_set1_epi32(static_cast<int>(s.K))));
            t = _mm512_add_epi32(t, f);
            // The mask 0xFFFF covers all 16 lanes, so this is a plain rotate of each lane by
            // Shift.
            t = _mm512_maskz_rolv_epi32(0xFFFF, t, _mm512_set1_epi32(s.Shift));
            a = d;
            d = c;
            c = b;
            b = _mm512_add_epi32(b, t);
        }
        a = _mm512_add_epi32(a, a0);
        b = _mm512_add_epi32(b, b0);
        c = _mm512_add_epi32(c, c0);
        d = _mm512_add_epi32(d, d0);
        low = _mm512_add_epi64(low, step);
        high = _mm512_add_epi64(high, step);
    }
    _mm512_store_si512(words[0], a);
    _mm512_store_si512(words[1], b);
    _mm512_store_si512(words[2], c);
    _mm512_store_si512(words[3], d);
    for (std::size_t lane = 0; lane < lanes; ++lane)
        for (int w = 0; w < 4; ++w) states[lane][static_cast<std::size_t>(w)] = words[w][lane];
}

#endif

} // namespace

std::size_t Md5LaneWidth()
{
#if defined(__x86_64__)
    // __builtin_cpu_supports reads the CPU data that __builtin_cpu_init fills in. AVX-512 is
    // checked first, so a CPU with both gets 16.
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx512f")) return 16;
    if (__builtin_cpu_supports("avx2")) return 8;
#endif
    return 0;
}

void Md5TransformLanes(std::size_t width, Md5State* states, const std::uint8_t* const* data, std::size_t lanes,
                       std::size_t blocks)
{
    // The kernels read data[0] and states[0], so zero lanes must return before reaching them. Zero
    // blocks leaves every state unchanged.
    if (lanes == 0 || blocks == 0) return;
#if defined(__x86_64__)
    if (width == 16) return TransformAvx512(states, data, lanes, blocks);
    if (width == 8) return TransformAvx2(states, data, lanes, blocks);
#endif
    // Any width other than 16 or 8 hashes the lanes one after another.
    for (std::size_t lane = 0; lane < lanes; ++lane) Md5TransformScalar(states[lane], data[lane], blocks);
}

// With width 0 there are still 8 lanes, each hashed on its own by Run.
Md5LaneHasher::Md5LaneHasher(std::size_t width) : m_width(width), m_lanes(width == 0 ? 8 : width) {}

void Md5LaneHasher::Start(std::size_t lane)
{
    // Resetting the Lane clears the carried tail, Hashed and Blocks from a previous message.
    m_lanes[lane] = Lane{};
    m_lanes[lane].State = {0x67452301u, 0xEFCDAB89u, 0x98BADCFEu, 0x10325476u};
}

void Md5LaneHasher::Give(std::size_t lane, const std::uint8_t* data, std::size_t count)
{
    Lane& l = m_lanes[lane];
    // A block split between two pieces is joined in the lane and hashed on its own.
    if (l.Carried > 0) {
        // Example: with 60 bytes carried and a 100-byte piece, take is 4 and the joined block is
        // hashed. The remaining 96 bytes give one block in Data, and 32 are carried.
        const std::size_t take = std::min(count, l.Carry.size() - l.Carried);
        std::memcpy(l.Carry.data() + l.Carried, data, take);
        l.Carried += take;
        data += take;
        count -= take;
        // A piece too short to fill the carry leaves Blocks at 0, so the lane stays Hungry.
        if (l.Carried < l.Carry.size()) return;
        Md5TransformScalar(l.State, l.Carry.data(), 1);
        l.Hashed += 64;
        l.Carried = 0;
    }
    // Data and Blocks are overwritten, so any blocks not yet hashed would be lost. This is why the
    // piece comes only once the lane is Hungry.
    l.Data = data;
    l.Blocks = count / 64;
    l.Carried = count % 64;
    // The tail is copied because the caller may reuse its buffer once the lane is Hungry again.
    if (l.Carried > 0) std::memcpy(l.Carry.data(), data + l.Blocks * 64, l.Carried);
}

void Md5LaneHasher::Run()
{
    std::array<std::size_t, kMd5MaxLanes> busy{};
    std::size_t count = 0;
    // Example: busy lanes with 3 and 5 blocks run 3. The first lane then becomes Hungry, and the
    // second keeps 2.
    std::size_t blocks = SIZE_MAX;
    for (std::size_t lane = 0; lane < m_lanes.size(); ++lane) {
        if (m_lanes[lane].Blocks == 0) continue;
        busy[count++] = lane;
        blocks = std::min(blocks, m_lanes[lane].Blocks);
    }
    if (count == 0) return;
    // One lane alone runs faster through the plain transform than through the vector one.
    if (count == 1 || m_width == 0) {
        for (std::size_t i = 0; i < count; ++i) {
            Lane& l = m_lanes[busy[i]];
            Md5TransformScalar(l.State, l.Data, blocks);
        }
    } else {
        // Busy lanes need not be adjacent (say lanes 2 and 5), so they are packed into entries 0
        // and 1, as Md5TransformLanes takes the first `count` entries.
        std::array<Md5State, kMd5MaxLanes> states{};
        std::array<const std::uint8_t*, kMd5MaxLanes> data{};
        for (std::size_t i = 0; i < count; ++i) {
            states[i] = m_lanes[busy[i]].State;
            data[i] = m_lanes[busy[i]].Data;
        }
        Md5TransformLanes(m_width, states.data(), data.data(), count, blocks);
        for (std::size_t i = 0; i < count; ++i) m_lanes[busy[i]].State = states[i];
    }
    for (std::size_t i = 0; i < count; ++i) {
        Lane& l = m_lanes[busy[i]];
        // Only the whole blocks just hashed move on. The carried tail waits for the next Give or
        // for Finish.
        l.Data += blocks * 64;
        l.Blocks -= blocks;
        l.Hashed += blocks * 64;
    }
}

std::string Md5LaneHasher::Finish(std::size_t lane)
{
    Lane& l = m_lanes[lane];
    // Hashed only grows in steps of 64, which keeps it the multiple of 64 that this Md5Hasher
    // constructor expects. The carried bytes then go through its padding.
    Md5Hasher rest(l.State, l.Hashed);
    rest.Update(l.Carry.data(), l.Carried);
    // Clearing the lane leaves Blocks at 0, so it counts as free until Start gives it a new
    // message.
    l = Lane{};
    return rest.DigestText();
}
