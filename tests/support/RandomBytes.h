#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

// Bytes that look like any file's, the same for the same seed.
inline std::vector<std::uint8_t> RandomBytes(std::size_t size, unsigned seed)
{
    std::mt19937 generator(seed);
    std::vector<std::uint8_t> bytes(size);
    for (auto& byte : bytes) byte = static_cast<std::uint8_t>(generator());
    return bytes;
}
