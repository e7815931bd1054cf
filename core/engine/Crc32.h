#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// CRC-32 as SFV files and zlib use it: reflected polynomial EDB88320, register preset to all
// ones and complemented at the end.

// Continues a finished CRC over more bytes; start with 0. Feeding a file block by block, each
// call taking the previous result, gives the CRC of the whole file. Takes the fastest path
// this CPU offers; every path gives the same result.
std::uint32_t Crc32Update(std::uint32_t crc, const void* data, std::size_t length);

// Exactly eight upper-case hex digits, leading zeros kept: 0xABCD gives "0000ABCD".
std::string CRC32ToHex(std::uint32_t value);
