#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// MD5 (RFC 1321) over data given in chunks of any size.
class Md5Hasher {
public:
    using Digest = std::array<std::uint8_t, 16>;

    Md5Hasher();
    // Goes on from `state`, left by whole blocks (`bytesHashed`, a multiple of 64) hashed
    // elsewhere, as in the lanes of Md5TransformLanes.
    Md5Hasher(const std::array<std::uint32_t, 4>& state, std::uint64_t bytesHashed);

    // Whole 64-byte blocks are hashed straight from `data`; only a block split between two
    // calls passes through the engine's own buffer.
    void Update(const void* data, std::size_t count);
    // The digest of everything given so far. The running state is left as it is, so calling
    // it again (with no Update in between) gives the same digest, and Update may go on after it.
    const Digest& Final();
    // Final as 32 upper-case hex digits.
    std::string DigestText();

    // Size of the file being hashed; kept for the file routine, the engine does not use it.
    std::uint64_t FileSize = 0;

private:
    Digest m_digest{};
    std::array<std::uint32_t, 4> m_state;
    std::uint64_t m_bitCount = 0; // modulo 2^64, as the padding stores it
    std::array<std::uint8_t, 64> m_buffer{};
    std::size_t m_buffered = 0;
    bool m_pending = true;
};
