/*
 * Checks which names count as checksum lists, and which extension a new list gets for its layout
 * and digest.
 */
#include "files/FileKind.h"
#include "scanning/ChecksumFileExclusion.h"

#include <gtest/gtest.h>

TEST(DigestListNames, TreesReadListsByExtensionAndReleaseName)
{
    struct Case {
        const char* name;
        bool checksumFile;
    } const cases[] = {
        {"a.sfv", true},       {"a.md5", true},           {"a.sha1", true},        {"a.sha256", true},
        {"a.SHA256", true},    {"a.sha512", true},        {"a.b2", true},          {"a.blake2b", true},
        {"SHA256SUMS", true},  {"SHA512SUMS", true},      {"SHA1SUMS", true},      {"B2SUMS", true},
        {"sha256sums", false}, {"SHA256SUMS.gpg", false}, {"a.sha256.asc", false}, {"a.txt", false},
        {"a.sha", false},      {"MD5SUMS.txt", false},
    };
    // Extensions match in any case, but the release names match only as exact upper-case names; a
    // further suffix such as .gpg, .asc or a .txt after MD5SUMS makes a name ordinary.
    for (const Case& c : cases) {
        EXPECT_EQ(IsChecksumFileName(c.name), c.checksumFile) << c.name;
    }
}

TEST(DigestListNames, NewListsTakeTheirDigestsExtension)
{
    EXPECT_EQ(ChecksumExtension(ChecksumLayout::DigestPlain, HashKind::Sha256), ".sha256");
    // A Blake2b list gets the short .b2, not .blake2b.
    EXPECT_EQ(ChecksumExtension(ChecksumLayout::DigestTagged, HashKind::Blake2b), ".b2");
    EXPECT_EQ(ChecksumExtension(ChecksumLayout::DigestPlain, HashKind::Sha1), ".sha1");
    EXPECT_EQ(ChecksumExtension(ChecksumLayout::DigestPlain, HashKind::Sha512), ".sha512");
    EXPECT_EQ(ChecksumExtension(ChecksumLayout::Md5Plain, HashKind::Md5), ".md5");
    // A create lists no checksum file of any digest among the files it hashes.
    for (const char* name : {"x.sha1", "x.sha256", "x.sha512", "x.b2", "x.md5", "x.sfv"})
        EXPECT_EQ(FileKind(name), kKindChecksumFile) << name;
}
