#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// Which checksum a file is read for, and which one a checksum list holds.
enum class HashKind : std::uint8_t { Crc32, Md5, Sha1, Sha256, Sha512, Blake2b };

// How many hexadecimal digits the checksum has.
constexpr std::size_t HexDigits(HashKind kind)
{
    switch (kind) {
    case HashKind::Crc32: return 8;
    case HashKind::Md5: return 32;
    case HashKind::Sha1: return 40;
    case HashKind::Sha256: return 64;
    case HashKind::Sha512:
    case HashKind::Blake2b: return 128;
    }
    return 0;
}

// The name a BSD tag line carries ("SHA256 (name) = ..."), as sha256sum --tag writes it.
constexpr std::string_view HashTag(HashKind kind)
{
    switch (kind) {
    case HashKind::Crc32: return "CRC32";
    case HashKind::Md5: return "MD5";
    case HashKind::Sha1: return "SHA1";
    case HashKind::Sha256: return "SHA256";
    case HashKind::Sha512: return "SHA512";
    case HashKind::Blake2b: return "BLAKE2b";
    }
    return {};
}

// The name people know the checksum by: "SHA-256".
constexpr std::string_view HashName(HashKind kind)
{
    switch (kind) {
    case HashKind::Crc32: return "CRC-32";
    case HashKind::Md5: return "MD5";
    case HashKind::Sha1: return "SHA-1";
    case HashKind::Sha256: return "SHA-256";
    case HashKind::Sha512: return "SHA-512";
    case HashKind::Blake2b: return "BLAKE2b";
    }
    return {};
}
