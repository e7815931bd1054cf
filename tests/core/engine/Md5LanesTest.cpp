#include "engine/Md5.h"
#include "engine/Md5Lanes.h"
#include "support/RandomBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

std::string ScalarMd5(const std::vector<std::uint8_t>& bytes)
{
    Md5Hasher md5;
    md5.Update(bytes.data(), bytes.size());
    return md5.DigestText();
}

// The widths to try: lane by lane everywhere, the vector ones where the CPU has them.
std::vector<std::size_t> Widths()
{
    std::vector<std::size_t> widths{0};
    for (const std::size_t width : {std::size_t{8}, std::size_t{16}})
        if (width <= Md5LaneWidth()) widths.push_back(width);
    return widths;
}

// Lengths around the block and the padding edges (the length field fits behind 55 bytes, not
// behind 56), and longer ones.
const std::size_t kLengths[] = {0,   1,   55,  56,  57,  63,  64,   65,   119,  120,
                                121, 127, 128, 129, 191, 192, 1000, 4096, 4099, 70001};

} // namespace

// Every lane of every width gives the plain MD5 of its message, for messages of many lengths
// given in pieces of several sizes, lanes ending at different times and taking the next
// message while the others go on.
TEST(Md5Lanes, EveryLaneGivesTheScalarDigest)
{
    for (const std::size_t width : Widths()) {
        for (const std::size_t piece :
             {std::size_t{1}, std::size_t{7}, std::size_t{64}, std::size_t{100}, std::size_t{4096}}) {
            SCOPED_TRACE("width " + std::to_string(width) + ", pieces of " + std::to_string(piece));
            Md5LaneHasher hasher(width);
            // Each lane takes the next message when its own is done; pieces differ by lane, so
            // that lanes end apart.
            struct Work {
                std::vector<std::uint8_t> bytes;
                std::size_t given = 0;
                bool busy = false;
            };
            std::vector<Work> lanes(hasher.Lanes());
            std::vector<std::vector<std::uint8_t>> messages;
            for (std::size_t i = 0; i < std::size(kLengths); ++i)
                messages.push_back(RandomBytes(kLengths[i], static_cast<unsigned>(i + 1)));
            std::size_t nextMessage = 0;
            std::size_t finished = 0;
            std::size_t rounds = 0;
            while (finished < messages.size() && rounds++ < 1000000) {
                for (std::size_t lane = 0; lane < lanes.size(); ++lane) {
                    Work& w = lanes[lane];
                    if (!hasher.Hungry(lane)) continue;
                    if (w.busy && w.given == w.bytes.size()) {
                        EXPECT_EQ(hasher.Finish(lane), ScalarMd5(w.bytes)) << "length " << w.bytes.size();
                        ++finished;
                        w.busy = false;
                    }
                    if (!w.busy && nextMessage < messages.size()) {
                        w.bytes = messages[nextMessage++];
                        w.given = 0;
                        w.busy = true;
                        hasher.Start(lane);
                    }
                    if (w.busy && w.given < w.bytes.size()) {
                        const std::size_t count = std::min(piece + lane, w.bytes.size() - w.given);
                        hasher.Give(lane, w.bytes.data() + w.given, count);
                        w.given += count;
                    }
                }
                hasher.Run();
            }
            EXPECT_EQ(finished, messages.size());
        }
    }
}

// The kernels on their own: all lanes of a width over the same number of blocks, each lane
// from its own state and data, against the plain transform.
TEST(Md5Lanes, KernelsMatchTheScalarTransform)
{
    const std::vector<std::uint8_t> data = RandomBytes(16 * 64 * 5, 9);
    for (const std::size_t width : Widths()) {
        for (std::size_t lanes = 1; lanes <= std::max<std::size_t>(width, 1); ++lanes) {
            SCOPED_TRACE("width " + std::to_string(width) + ", lanes " + std::to_string(lanes));
            std::vector<Md5State> states(lanes), expected(lanes);
            std::vector<const std::uint8_t*> pointers(lanes);
            for (std::size_t lane = 0; lane < lanes; ++lane) {
                states[lane] = {static_cast<std::uint32_t>(lane), 2, 3, 4};
                expected[lane] = states[lane];
                pointers[lane] = data.data() + lane * 64 * 5;
                Md5TransformScalar(expected[lane], pointers[lane], 5);
            }
            Md5TransformLanes(width, states.data(), pointers.data(), lanes, 5);
            EXPECT_EQ(states, expected);
        }
    }
}
