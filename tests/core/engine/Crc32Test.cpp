/*
 * Checks the CRC-32 routines against fixed check values, against each other and against zlib's
 * crc32. The routines are the bytewise, slicing and clmul paths and the dispatching Crc32Update.
 * Each fast path runs over every length up to 1100 bytes, at several misalignments and two start
 * values, with the bytewise routine as the reference. Crc32Update is also fed one buffer in fixed
 * blocks and in random pieces. Passing the previous result as the start value continues the
 * checksum, and a start of 0 gives the CRC of the data alone.
 */
#include "support/RandomBytes.h"
#include "engine/Crc32.h"
#include "engine/Crc32Kernels.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

using Crc32Function = std::uint32_t (*)(std::uint32_t, const void*, std::size_t);

std::uint32_t ZlibCrc32(const std::vector<std::uint8_t>& bytes)
{
    // A null buffer with length zero makes zlib return its initial value, which the loop then
    // carries forward.
    uLong crc = crc32(0L, Z_NULL, 0);
    const std::uint8_t* p = bytes.data();
    for (std::size_t left = bytes.size(); left > 0;) {
        // zlib takes the length as uInt, which can be narrower than size_t, so each call gets at
        // most 2^30 bytes and buffers of any size stay in range.
        const auto chunk = static_cast<uInt>(std::min<std::size_t>(left, 1u << 30));
        crc = crc32(crc, p, chunk);
        p += chunk;
        left -= chunk;
    }
    return static_cast<std::uint32_t>(crc);
}

// Every path this machine can run, each checked against the byte-wise one.
std::vector<std::pair<std::string, Crc32Function>> FastPaths()
{
    std::vector<std::pair<std::string, Crc32Function>> paths = {
        {"slicing", Crc32UpdateSlicing},
        {"Crc32Update", Crc32Update},
    };
    // The clmul paths join the list only when their support checks report them, so no test calls
    // code the CPU cannot run.
    if (Crc32ClmulSupported()) paths.emplace_back("clmul", Crc32UpdateClmul);
    if (Crc32ClmulWideSupported()) paths.emplace_back("clmul wide", Crc32UpdateClmulWide);
    return paths;
}

} // namespace

TEST(Crc32, KnownValuesOnEveryPath)
{
    const struct {
        std::string text;
        std::uint32_t crc;
    } cases[] = {
        {"", 0x00000000u},
        {"a", 0xE8B7BE43u},
        {"abc", 0x352441C2u},
        {"123456789", 0xCBF43926u},
        {"The quick brown fox jumps over the lazy dog", 0x414FA339u},
        {std::string(100, 'x') + "123456789", 0xDA800275u},
    };
    // The bytewise routine is added only here; in the other tests it is the reference the paths
    // are compared with, not one of them.
    auto paths = FastPaths();
    paths.emplace_back("bytewise", Crc32UpdateBytewise);
    for (const auto& c : cases)
        for (const auto& [name, function] : paths)
            EXPECT_EQ(function(0, c.text.data(), c.text.size()), c.crc) << name << " on \"" << c.text << '"';
}

TEST(Crc32, TableStepFollowsThePolynomial)
{
    // One byte on a preset register, complemented: the CRC of that byte alone.
    EXPECT_EQ(~Crc32TableStep(0xFFFFFFFFu, 'a'), 0xE8B7BE43u);
    // From a zero register the byte 0x80 selects the table entry that equals the reflected
    // polynomial 0xEDB88320.
    EXPECT_EQ(Crc32TableStep(0, 0x80), 0xEDB88320u);
    // A zero low byte and a zero input byte select table entry 0, which is 0, so the step is a
    // plain shift right by eight: 0x12345600 becomes 0x00123456.
    EXPECT_EQ(Crc32TableStep(0x12345600u, 0), 0x00123456u);
}

TEST(Crc32, HexTextHasEightUpperCaseDigits)
{
    const struct {
        std::uint32_t value;
        const char* text;
    } cases[] = {
        {0x0u, "00000000"},        {0x1u, "00000001"},        {0xABCDu, "0000ABCD"},
        {0xCBF43926u, "CBF43926"}, {0xFFFFFFFFu, "FFFFFFFF"}, {0x0A0B0C0Du, "0A0B0C0D"},
    };
    // Values are padded with leading zeros to eight upper-case digits, for example 0xABCD gives
    // "0000ABCD".
    for (const auto& c : cases) EXPECT_EQ(CRC32ToHex(c.value), c.text);
}

TEST(Crc32, FastPathsMatchBytewiseForEveryLengthAndAlignment)
{
    // Up to 1100 bytes: every branch of the widest folding (256-byte rounds, 64- and
    // 16-byte steps, table tail) meets every remainder.
    const auto bytes = RandomBytes(1100 + 64, 1);
    // The buffer holds 64 bytes more than the longest length, so the largest offset plus 1100 (33
    // + 1100 = 1133) stays inside it.
    const auto paths = FastPaths();
    // Offsets other than 0 and 8 leave the data off 8- and 16-byte boundaries, so unaligned heads
    // are folded too.
    for (std::size_t offset : {0u, 1u, 7u, 8u, 13u, 33u})
        for (std::size_t length = 0; length <= 1100; ++length)
            for (std::uint32_t start : {0x00000000u, 0xCBF43926u}) {
                const std::uint8_t* p = bytes.data() + offset;
                const std::uint32_t expected = Crc32UpdateBytewise(start, p, length);
                for (const auto& [name, function] : paths)
                    ASSERT_EQ(function(start, p, length), expected)
                        << name << ", offset " << offset << ", length " << length << ", start " << start;
            }
}

TEST(Crc32, FastPathsMatchZlibOnLargeBuffers)
{
    // Sizes just past powers of two leave a tail after the large rounds; the largest, over 5 MiB,
    // runs many rounds.
    for (std::size_t size : {4096u, 65536u + 7u, (1u << 20) + 13u, 5u * (1u << 20) + 1u}) {
        const auto bytes = RandomBytes(size, static_cast<unsigned>(size));
        const std::uint32_t expected = ZlibCrc32(bytes);
        for (const auto& [name, function] : FastPaths())
            EXPECT_EQ(function(0, bytes.data(), bytes.size()), expected) << name << ", size " << size;
    }
}

TEST(Crc32, BlockByBlockEqualsOneShot)
{
    const auto bytes = RandomBytes(300000, 7);
    const std::uint32_t whole = Crc32Update(0, bytes.data(), bytes.size());
    // The block sizes files are read in, then random split points.
    for (std::size_t block : {1025u, 16387u, 32769u, 65537u, 1024u, 16284u}) {
        std::uint32_t crc = 0;
        // The last block is cut by min, since 300000 is no multiple of any of these sizes, so no
        // call reads past the end.
        for (std::size_t at = 0; at < bytes.size(); at += block)
            crc = Crc32Update(crc, bytes.data() + at, std::min(block, bytes.size() - at));
        EXPECT_EQ(crc, whole) << "block " << block;
    }
    std::mt19937 generator(11);
    for (int round = 0; round < 20; ++round) {
        std::uint32_t crc = 0;
        for (std::size_t at = 0; at < bytes.size();) {
            // generator() % 5000 can be 0, so zero-length calls in the middle of a stream are
            // covered as well.
            const std::size_t chunk = std::min<std::size_t>(generator() % 5000, bytes.size() - at);
            crc = Crc32Update(crc, bytes.data() + at, chunk);
            at += chunk;
        }
        EXPECT_EQ(crc, whole) << "round " << round;
    }
}

TEST(Crc32, EmptyInputLeavesTheValueAlone)
{
    // A null pointer with length zero is accepted and the start value comes back unchanged.
    EXPECT_EQ(Crc32Update(0, nullptr, 0), 0u);
    EXPECT_EQ(Crc32Update(0xCBF43926u, nullptr, 0), 0xCBF43926u);
}
