/*
 * Checks Md5Hasher against the RFC 1321 test suite and against OpenSSL's EVP MD5 for every length
 * from 0 to 300. Further tests cover random chunking, repeated Final and DigestText calls followed
 * by more Update calls, and empty updates with null pointers. OpenSslMd5Text writes OpenSSL's
 * digest in the same upper-case hex as DigestText, so the strings compare directly.
 */
#include "engine/Md5.h"
#include "support/RandomBytes.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

std::string Md5Text(const void* data, std::size_t size)
{
    Md5Hasher md5;
    md5.Update(data, size);
    return md5.DigestText();
}

std::string OpenSslMd5Text(const void* data, std::size_t size)
{
    // EVP_MAX_MD_SIZE bounds every digest; digestLength receives the real size, 16 for MD5.
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int digestLength = 0;
    // On failure the text returned can never equal a hex digest, so the comparison fails visibly.
    if (EVP_Digest(data, size, digest, &digestLength, EVP_md5(), nullptr) != 1) return "EVP_Digest failed";
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    for (unsigned int i = 0; i < digestLength; ++i) {
        // High nibble first: the byte 0x90 becomes "90".
        text += kDigits[digest[i] >> 4];
        text += kDigits[digest[i] & 0xF];
    }
    return text;
}

} // namespace

TEST(Md5, Rfc1321Suite)
{
    const struct {
        std::string text;
        const char* digest;
    } cases[] = {
        {"", "D41D8CD98F00B204E9800998ECF8427E"},
        {"a", "0CC175B9C0F1B6A831C399E269772661"},
        {"abc", "900150983CD24FB0D6963F7D28E17F72"},
        {"message digest", "F96B697D7CB7938D525A2F31AAF161D0"},
        {"abcdefghijklmnopqrstuvwxyz", "C3FCD3D76192E4007DFB496CCA67E13B"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "D174AB98D277D9F5A5611C2C9F419D9F"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57EDF4A22BE3C955AC49DA2E2107B67A"},
    };
    for (const auto& c : cases) EXPECT_EQ(Md5Text(c.text.data(), c.text.size()), c.digest) << '"' << c.text << '"';
}

TEST(Md5, MatchesOpenSslForEveryLengthUpTo300)
{
    // Covers the padding with and without the extra block (55, 56, 63, 64 bytes and so on).
    const auto bytes = RandomBytes(300, 3);
    // Lengths run from 0 to 300 inclusive, crossing each point where the padding needs an extra
    // block.
    for (std::size_t length = 0; length <= bytes.size(); ++length)
        ASSERT_EQ(Md5Text(bytes.data(), length), OpenSslMd5Text(bytes.data(), length)) << "length " << length;
}

TEST(Md5, ChunkedAtRandomPointsEqualsOneShot)
{
    // The extra 17 bytes keep the total off a multiple of 64, so the final block is partial.
    const auto bytes = RandomBytes(200000 + 17, 5);
    const std::string whole = Md5Text(bytes.data(), bytes.size());
    // The one-shot result is tied to OpenSSL first, so the chunked runs are checked against a
    // known-good value.
    EXPECT_EQ(whole, OpenSslMd5Text(bytes.data(), bytes.size()));
    std::mt19937 generator(9);
    for (std::size_t maxChunk : {3u, 70u, 200u, 70000u}) {
        Md5Hasher md5;
        for (std::size_t at = 0; at < bytes.size();) {
            // With maxChunk 3, chunks are 0 to 2 bytes, zero-length updates included; with 70000,
            // single updates span many blocks.
            const std::size_t chunk = std::min<std::size_t>(generator() % maxChunk, bytes.size() - at);
            md5.Update(bytes.data() + at, chunk);
            at += chunk;
        }
        EXPECT_EQ(md5.DigestText(), whole) << "chunks up to " << maxChunk;
    }
}

TEST(Md5, FinalTwiceGivesTheSameDigestAndUpdateGoesOn)
{
    const std::string first = "The quick brown fox jumps over the lazy dog, ";
    const std::string second(100, 'z');
    Md5Hasher md5;
    md5.Update(first.data(), first.size());
    // Final returns the digest without ending the message, as the next checks show.
    const Md5Hasher::Digest digest = md5.Final();
    EXPECT_EQ(md5.Final(), digest);
    EXPECT_EQ(md5.DigestText(), Md5Text(first.data(), first.size()));
    EXPECT_EQ(md5.DigestText(), md5.DigestText());

    // Updating after Final continues the message as if Final had never been called.
    md5.Update(second.data(), second.size());
    const std::string both = first + second;
    EXPECT_EQ(md5.DigestText(), Md5Text(both.data(), both.size()));
}

TEST(Md5, EmptyUpdatesChangeNothing)
{
    Md5Hasher md5;
    // A null pointer with length zero leaves the state unchanged, before and after real data.
    md5.Update(nullptr, 0);
    md5.Update("abc", 3);
    md5.Update(nullptr, 0);
    EXPECT_EQ(md5.DigestText(), "900150983CD24FB0D6963F7D28E17F72");
}
