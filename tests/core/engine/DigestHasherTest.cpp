/*
 * Checks DigestHasher for each HashKind against known digests of "abc" and of the empty string. It
 * also checks that the upper-case hex text is HexDigits characters long. A second test feeds one
 * hasher in growing chunks and reads the digest halfway. Reading it neither ends nor alters the
 * running state, so later Update calls continue the same message.
 */
#include "engine/DigestHasher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

std::string DigestOf(HashKind kind, const std::string& data)
{
    // A fresh hasher per call, so each reference digest depends on nothing but the kind and the
    // data.
    DigestHasher hasher(kind);
    hasher.Update(data.data(), data.size());
    return hasher.DigestText();
}

} // namespace

TEST(DigestHasher, KnownDigests)
{
    struct Case {
        HashKind kind;
        const char* data;
        const char* digest;
    } const cases[] = {
        {HashKind::Md5, "abc", "900150983CD24FB0D6963F7D28E17F72"},
        {HashKind::Sha1, "abc", "A9993E364706816ABA3E25717850C26C9CD0D89D"},
        {HashKind::Sha1, "", "DA39A3EE5E6B4B0D3255BFEF95601890AFD80709"},
        {HashKind::Sha256, "abc", "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD"},
        {HashKind::Sha256, "", "E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855"},
        {HashKind::Sha512, "abc",
         "DDAF35A193617ABACC417349AE20413112E6FA4E89A97EA20A9EEEE64B55D39A2192992A274FC1A836BA3C23A3FEEBBD"
         "454D4423643CE80E2A9AC94FA54CA49F"},
        {HashKind::Blake2b, "abc",
         "BA80A53F981C4D0D6A2797B69F12F6E94C212F14685AC4B74B12BB6FDBFFA2D17D87C5392AAB792DC252D5DE4533CC95"
         "18D38AA8DBF1925AB92386EDD4009923"},
        {HashKind::Blake2b, "",
         "786A02F742015903C6C6FD852552D272912F4740E15847618A86E217F71F5419D25E1031AFEE585313896444934EB04B"
         "903A685B1448B755D56F701AFE9BE2CE"},
    };
    for (const Case& c : cases) {
        // The trace names the kind and input in every failure raised inside the loop.
        SCOPED_TRACE(std::string(HashName(c.kind)) + " of \"" + c.data + "\"");
        const std::string digest = DigestOf(c.kind, c.data);
        EXPECT_EQ(digest, c.digest);
        // Ties HexDigits to the real output, for example 32 digits for MD5 and 128 for SHA-512 and
        // BLAKE2b, as the vectors above show.
        EXPECT_EQ(digest.size(), HexDigits(c.kind));
    }
}

TEST(DigestHasher, ChunksAndRepeatedDigestsGiveTheWholeDigest)
{
    std::string data;
    // A fixed byte pattern that changes with the index, so chunk boundaries fall on differing
    // bytes without a random generator.
    for (int index = 0; index < 100000; ++index) data += static_cast<char>(index * 7 + index / 256);
    for (const HashKind kind : {HashKind::Md5, HashKind::Sha1, HashKind::Sha256, HashKind::Sha512, HashKind::Blake2b}) {
        SCOPED_TRACE(HashName(kind));
        DigestHasher hasher(kind);
        // Chunks of 1, 4, 13, 40 ... bytes up to the middle, the rest at once.
        const std::size_t half = data.size() / 2;
        std::size_t done = 0;
        // Chunks grow as 1, 4, 13, 40, 121 (times three plus one); count clamps the last one so
        // done ends exactly at half, 50000.
        for (std::size_t chunk = 1; done < half; chunk = chunk * 3 + 1) {
            const std::size_t count = std::min(chunk, half - done);
            hasher.Update(data.data() + done, count);
            done += count;
        }
        const std::string first = hasher.DigestText();
        EXPECT_EQ(first, DigestOf(kind, data.substr(0, half)));
        // Asking twice must give the same text, so producing the digest does not finish or reset
        // the state.
        EXPECT_EQ(hasher.DigestText(), first); // asking again changes nothing
        // The rest starts at done, which equals half, so the two parts together are the whole
        // data.
        hasher.Update(data.data() + done, data.size() - done);
        EXPECT_EQ(hasher.DigestText(), DigestOf(kind, data));
    }
}
