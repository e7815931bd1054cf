#pragma once

#include <cstddef>
#include <cstdint>

// The separate ways of computing the CRC-32, open to tests and benchmarks. Everything else
// calls Crc32Update, which picks one of them. All take and give a finished CRC, as
// Crc32Update does.

// One byte through the 256-entry table, on the raw (uncomplemented) register.
std::uint32_t Crc32TableStep(std::uint32_t reg, std::uint8_t byte);

// Byte by byte with Crc32TableStep: slow, plain, and the yardstick for the others.
std::uint32_t Crc32UpdateBytewise(std::uint32_t crc, const void* data, std::size_t length);

// Sixteen bytes per step through sixteen tables; runs on any CPU.
std::uint32_t Crc32UpdateSlicing(std::uint32_t crc, const void* data, std::size_t length);

// True when this CPU can run Crc32UpdateClmul (x86-64 with PCLMULQDQ and SSE4.1).
bool Crc32ClmulSupported();

// Carry-less multiplication folding, four 128-bit lanes at a time; short inputs and the last
// 0 to 15 bytes go through the tables. Call it only when Crc32ClmulSupported() is true.
std::uint32_t Crc32UpdateClmul(std::uint32_t crc, const void* data, std::size_t length);

// True when this CPU can run Crc32UpdateClmulWide (AVX-512 with VPCLMULQDQ as well).
bool Crc32ClmulWideSupported();

// The same folding over four 512-bit registers; inputs shorter than 256 bytes take
// Crc32UpdateClmul. Call it only when Crc32ClmulWideSupported() is true.
std::uint32_t Crc32UpdateClmulWide(std::uint32_t crc, const void* data, std::size_t length);
