/*
 * Computes MD5 over data given in pieces of any size. Md5Hasher keeps a partial 64-byte block in
 * its buffer and passes whole blocks to TransformBlocks straight from the caller's memory. Final
 * pads a copy of the buffered tail and hashes it into a copy of the state, so the digest can be
 * asked for more than once and Update can go on afterwards. Md5TransformScalar gives other code
 * the same block core, and the second constructor resumes hashing from a given state and byte
 * count.
 */
#include "engine/Md5.h"

#include "engine/Md5Lanes.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

// Reads a little-endian word on any host. memcpy allows any alignment, since Update hands in the
// caller's pointer at whatever offset it has.
std::uint32_t LoadWord(const std::uint8_t* p)
{
    std::uint32_t value;
    std::memcpy(&value, p, sizeof value);
    if constexpr (std::endian::native == std::endian::big) value = __builtin_bswap32(value);
    return value;
}

// Writes the lowest byte first, which is the byte order of the MD5 digest.
void StoreWord(std::uint8_t* p, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i, value >>= 8) p[i] = static_cast<std::uint8_t>(value);
}

// Each step adds the message word and constant first (ready early), then the round
// function, whose newest input is b, last, to keep the dependency chain short. The G
// function is the sum of two disjoint masks, so its half without b is added early too.
#define MD5_F(a, b, c, d, i, k, s)        \
    a += LoadWord(block + 4 * (i)) + (k); \
    a += (d) ^ ((b) & ((c) ^ (d)));       \
    a = std::rotl(a, s) + (b);
#define MD5_G(a, b, c, d, i, k, s)        \
    a += LoadWord(block + 4 * (i)) + (k); \
    a += (c) & ~(d);                      \
    a += (b) & (d);                       \
    a = std::rotl(a, s) + (b);
#define MD5_H(a, b, c, d, i, k, s)        \
    a += LoadWord(block + 4 * (i)) + (k); \
    a += ((c) ^ (d)) ^ (b);               \
    a = std::rotl(a, s) + (b);
#define MD5_I(a, b, c, d, i, k, s)        \
    a += LoadWord(block + 4 * (i)) + (k); \
    a += (c) ^ ((b) | ~(d));              \
    a = std::rotl(a, s) + (b);

// Hashes `count` whole blocks into `state`, keeping the state words in registers throughout.
void TransformBlocks(std::array<std::uint32_t, 4>& state, const std::uint8_t* block, std::size_t count)
{
    std::uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    for (; count > 0; --count, block += 64) {
        // The state from before the block is kept, to be added back once the 64 steps are done.
        const std::uint32_t a0 = a, b0 = b, c0 = c, d0 = d;

        MD5_F(a, b, c, d, 0, 0xD76AA478u, 7)
        MD5_F(d, a, b, c, 1, 0xE8C7B756u, 12)
        MD5_F(c, d, a, b, 2, 0x242070DBu, 17)
        MD5_F(b, c, d, a, 3, 0xC1BDCEEEu, 22)
        MD5_F(a, b, c, d, 4, 0xF57C0FAFu, 7)
        MD5_F(d, a, b, c, 5, 0x4787C62Au, 12)
        MD5_F(c, d, a, b, 6, 0xA8304613u, 17)
        MD5_F(b, c, d, a, 7, 0xFD469501u, 22)
        MD5_F(a, b, c, d, 8, 0x698098D8u, 7)
        MD5_F(d, a, b, c, 9, 0x8B44F7AFu, 12)
        MD5_F(c, d, a, b, 10, 0xFFFF5BB1u, 17)
        MD5_F(b, c, d, a, 11, 0x895CD7BEu, 22)
        MD5_F(a, b, c, d, 12, 0x6B901122u, 7)
        MD5_F(d, a, b, c, 13, 0xFD987193u, 12)
        MD5_F(c, d, a, b, 14, 0xA679438Eu, 17)
        MD5_F(b, c, d, a, 15, 0x49B40821u, 22)

        MD5_G(a, b, c, d, 1, 0xF61E2562u, 5)
        MD5_G(d, a, b, c, 6, 0xC040B340u, 9)
        MD5_G(c, d, a, b, 11, 0x265E5A51u, 14)
        MD5_G(b, c, d, a, 0, 0xE9B6C7AAu, 20)
        MD5_G(a, b, c, d, 5, 0xD62F105Du, 5)
        MD5_G(d, a, b, c, 10, 0x02441453u, 9)
        MD5_G(c, d, a, b, 15, 0xD8A1E681u, 14)
        MD5_G(b, c, d, a, 4, 0xE7D3FBC8u, 20)
        MD5_G(a, b, c, d, 9, 0x21E1CDE6u, 5)
        MD5_G(d, a, b, c, 14, 0xC33707D6u, 9)
        MD5_G(c, d, a, b, 3, 0xF4D50D87u, 14)
        MD5_G(b, c, d, a, 8, 0x455A14EDu, 20)
        MD5_G(a, b, c, d, 13, 0xA9E3E905u, 5)
        MD5_G(d, a, b, c, 2, 0xFCEFA3F8u, 9)
        MD5_G(c, d, a, b, 7, 0x676F02D9u, 14)
        MD5_G(b, c, d, a, 12, 0x8D2A4C8Au, 20)

        MD5_H(a, b, c, d, 5, 0xFFFA3942u, 4)
        MD5_H(d, a, b, c, 8, 0x8771F681u, 11)
        MD5_H(c, d, a, b, 11, 0x6D9D6122u, 16)
        MD5_H(b, c, d, a, 14, 0xFDE5380Cu, 23)
        MD5_H(a, b, c, d, 1, 0xA4BEEA44u, 4)
        MD5_H(d, a, b, c, 4, 0x4BDECFA9u, 11)
        MD5_H(c, d, a, b, 7, 0xF6BB4B60u, 16)
        MD5_H(b, c, d, a, 10, 0xBEBFBC70u, 23)
        MD5_H(a, b, c, d, 13, 0x289B7EC6u, 4)
        MD5_H(d, a, b, c, 0, 0xEAA127FAu, 11)
        MD5_H(c, d, a, b, 3, 0xD4EF3085u, 16)
        MD5_H(b, c, d, a, 6, 0x04881D05u, 23)
        MD5_H(a, b, c, d, 9, 0xD9D4D039u, 4)
        MD5_H(d, a, b, c, 12, 0xE6DB99E5u, 11)
        MD5_H(c, d, a, b, 15, 0x1FA27CF8u, 16)
        MD5_H(b, c, d, a, 2, 0xC4AC5665u, 23)

        MD5_I(a, b, c, d, 0, 0xF4292244u, 6)
        MD5_I(d, a, b, c, 7, 0x432AFF97u, 10)
        MD5_I(c, d, a, b, 14, 0xAB9423A7u, 15)
        MD5_I(b, c, d, a, 5, 0xFC93A039u, 21)
        MD5_I(a, b, c, d, 12, 0x655B59C3u, 6)
        MD5_I(d, a, b, c, 3, 0x8F0CCC92u, 10)
        MD5_I(c, d, a, b, 10, 0xFFEFF47Du, 15)
        MD5_I(b, c, d, a, 1, 0x85845DD1u, 21)
        MD5_I(a, b, c, d, 8, 0x6FA87E4Fu, 6)
        MD5_I(d, a, b, c, 15, 0xFE2CE6E0u, 10)
        MD5_I(c, d, a, b, 6, 0xA3014314u, 15)
        MD5_I(b, c, d, a, 13, 0x4E0811A1u, 21)
        MD5_I(a, b, c, d, 4, 0xF7537E82u, 6)
        MD5_I(d, a, b, c, 11, 0xBD3AF235u, 10)
        MD5_I(c, d, a, b, 2, 0x2AD7D2BBu, 15)
        MD5_I(b, c, d, a, 9, 0xEB86D391u, 21)

        a += a0;
        b += b0;
        c += c0;
        d += d0;
    }
    // The state is written back once, after every block has been hashed.
    state = {a, b, c, d};
}

#undef MD5_F
#undef MD5_G
#undef MD5_H
#undef MD5_I

} // namespace

// The standard MD5 starting words.
Md5Hasher::Md5Hasher() : m_state{0x67452301u, 0xEFCDAB89u, 0x98BADCFEu, 0x10325476u} {}

// Resumes after `bytesHashed` bytes, turned into bits by the shift: 128 bytes give 1024. MD5 keeps
// the length modulo 2^64 bits, so the high bits lost in the shift do not matter.
Md5Hasher::Md5Hasher(const std::array<std::uint32_t, 4>& state, std::uint64_t bytesHashed)
    : m_state(state), m_bitCount(bytesHashed << 3)
{}

void Md5TransformScalar(Md5State& state, const std::uint8_t* data, std::size_t blocks)
{
    TransformBlocks(state, data, blocks);
}

void Md5Hasher::Update(const void* data, std::size_t count)
{
    // Set even when `count` is 0, so any Update makes the next Final hash again. An empty update
    // then gives the same digest as before.
    m_pending = true;
    if (count == 0) return;
    const auto* p = static_cast<const std::uint8_t*>(data);
    m_bitCount += static_cast<std::uint64_t>(count) << 3;

    // Tops up the partial block first. Example: with 20 bytes buffered and 100 given, 44 complete
    // the block, which is hashed, and the other 56 are buffered below.
    if (m_buffered > 0) {
        const std::size_t take = std::min(m_buffer.size() - m_buffered, count);
        std::memcpy(m_buffer.data() + m_buffered, p, take);
        m_buffered += take;
        p += take;
        count -= take;
        if (m_buffered < m_buffer.size()) return;
        TransformBlocks(m_state, m_buffer.data(), 1);
        m_buffered = 0;
    }
    // Whole blocks are hashed where they lie, without a copy. Only the remainder of 0 to 63 bytes
    // is buffered.
    const std::size_t blocks = count / 64;
    TransformBlocks(m_state, p, blocks);
    p += blocks * 64;
    count -= blocks * 64;
    if (count > 0) std::memcpy(m_buffer.data(), p, count);
    m_buffered = count;
}

const Md5Hasher::Digest& Md5Hasher::Final()
{
    // Nothing has been added since the last Final, so the cached digest still holds.
    if (!m_pending) return m_digest;
    // Padding goes into a copy, so that the running state stays as it is.
    std::array<std::uint8_t, 128> tail{};
    if (m_buffered > 0) std::memcpy(tail.data(), m_buffer.data(), m_buffered);
    // The 0x80 marker follows the data, then zeros, then the bit length little-endian in the last
    // 8 bytes.
    tail[m_buffered] = 0x80;
    // The length needs 8 bytes after the marker. With 55 bytes buffered the marker sits at 55 and
    // the length at 56 to 63, in one block. With 56 or more there is no room, so the tail takes
    // two blocks.
    const std::size_t tailLength = m_buffered < 56 ? 64 : 128;
    std::uint64_t bits = m_bitCount;
    for (std::size_t i = tailLength - 8; i < tailLength; ++i, bits >>= 8) tail[i] = static_cast<std::uint8_t>(bits);

    std::array<std::uint32_t, 4> state = m_state;
    TransformBlocks(state, tail.data(), tailLength / 64);
    for (std::size_t i = 0; i < state.size(); ++i) StoreWord(m_digest.data() + 4 * i, state[i]);
    m_pending = false;
    return m_digest;
}

std::string Md5Hasher::DigestText()
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(32);
    // Final fills the 16 digest bytes, which become 32 upper-case hex digits, high nibble first.
    for (std::uint8_t byte : Final()) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0xF];
    }
    return text;
}
