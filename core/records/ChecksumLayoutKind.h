#pragma once

#include <cstdint>

// The layouts of checksum files (Layout of the checksum list), numbered as the layout
// codes 0 to 5; the layouts of the longer digests follow.
enum class ChecksumLayout : std::uint8_t {
    None = 0,
    Sfv = 1,       // name, " ", CRC-32
    Md5Plain = 2,  // digest, " ", name
    Md5Binary = 3, // digest, " *", name
    Md5Dashed = 4, // dashed digest, " ", name
    Md5Tree = 5,   // digest, "  .", path below the folder: one file for a whole tree
    // The layouts of the other digests (which one the list holds is its own field):
    DigestPlain = 6,  // digest, "  " or " *", name, as sha256sum writes it
    DigestTagged = 7, // "SHA256 (name) = digest", as sha256sum --tag writes it (MD5 too)
};
