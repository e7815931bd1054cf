#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// MD5 over several independent messages at once, one in each 32-bit lane of the vector
// registers: 16 with AVX-512, 8 with AVX2. One message cannot be split (each block needs the
// state the block before it left), so only many files in flight fill the lanes; a single file
// takes the plain Md5Hasher. The width is chosen at run time, as the CRC kernels are.

using Md5State = std::array<std::uint32_t, 4>;
inline constexpr std::size_t kMd5MaxLanes = 16;

// The lanes this CPU hashes side by side: 16, 8, or 0 when it has neither instruction set.
std::size_t Md5LaneWidth();

// Hashes `blocks` whole 64-byte blocks of each of `lanes` messages into its state:
// data[i] for states[i]. `lanes` is at most `width` (16 or 8, and supported by the CPU); the
// unused lanes repeat the first one's work and are thrown away.
void Md5TransformLanes(std::size_t width, Md5State* states, const std::uint8_t* const* data, std::size_t lanes,
                       std::size_t blocks);

// The plain one-message transform (Md5Hasher's), for a lane left alone and for the tests.
void Md5TransformScalar(Md5State& state, const std::uint8_t* data, std::size_t blocks);

// Messages given in pieces of any size, one message in each lane, hashed side by side. Give
// hands a lane its next piece, which stays where it is until Run has hashed its whole blocks
// (the last 0 to 63 bytes are kept by the lane); Run hashes as far as the lane with the
// fewest blocks, so that at least one lane wants its next piece afterwards. A lane whose
// message ended gives its digest and takes the next message, while the others go on.
class Md5LaneHasher {
public:
    // `width`: Md5LaneWidth(), or a smaller width this CPU supports; 0 hashes lane by lane.
    explicit Md5LaneHasher(std::size_t width);

    // The lanes in use at once: the width, or 8 lane by lane.
    std::size_t Lanes() const { return m_lanes.size(); }
    // Starts a new message in the lane.
    void Start(std::size_t lane);
    void Give(std::size_t lane, const std::uint8_t* data, std::size_t count);
    // Whether the lane's piece is used up (it wants the next, or its message is complete).
    bool Hungry(std::size_t lane) const { return m_lanes[lane].Blocks == 0; }
    void Run();
    // The lane's message digest as 32 upper-case hex digits; the lane is then free.
    std::string Finish(std::size_t lane);

private:
    struct Lane {
        Md5State State{};
        std::uint64_t Hashed = 0; // bytes in whole blocks
        std::array<std::uint8_t, 64> Carry{};
        std::size_t Carried = 0;
        const std::uint8_t* Data = nullptr;
        std::size_t Blocks = 0; // whole blocks of Data still to hash
    };
    std::size_t m_width;
    std::vector<Lane> m_lanes;
};
