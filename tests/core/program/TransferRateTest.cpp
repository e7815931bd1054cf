/*
 * Checks TransferRate, which turns readings of bytes done, taken against an injected clock, into a
 * bytes-per-second figure and a time left. Begin sets the total and forgets earlier readings. The
 * first Advance only starts the time, a later one gives a figure once about a second has passed,
 * and each new figure is blended into the running one by an exponential weight. Drop takes unread
 * bytes off the total.
 */
#include "program/TransferRate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

namespace {

constexpr std::int64_t kSecond = 1'000'000'000;
constexpr std::int64_t kMs = 1'000'000;

// A clock that stands where the test puts it.
struct FakeClock {
    std::int64_t Now = 0;
    TransferRate::Clock Get()
    {
        // The lambda holds this, so the FakeClock must outlive the TransferRate it is given; each
        // test declares the clock first.
        return [this] { return Now; };
    }
};

// One reading: the time it is taken, the bytes done then, and what the estimate says after it.
struct Step {
    std::int64_t At;
    std::int64_t Done;
    bool NewFigure;
    std::optional<double> Rate;
    std::optional<std::int64_t> SecondsLeft;
};

TEST(TransferRate, FiguresFollowTheReadingsAsAnAverage)
{
    // The weight of a figure taken `seconds` after the last one.
    const auto weight = [](double seconds) { return 1.0 - std::exp(-seconds / 3.0); };
    // weight(1) is about 0.2835, so a figure of 3000 bytes in one second, following 1000, gives
    // about 1566.9.
    const double second = 1000 + weight(1) * (3000 - 1000);
    // A half second with no new bytes is a figure of 0 at weight about 0.1535, giving about
    // 1326.4, so the time left is ceil(6000 / 1326.4) = 5.
    const double third = second + weight(0.5) * (0 - second);
    struct Case {
        const char* name;
        std::int64_t total;
        std::vector<Step> steps;
    } cases[] = {
        {"the first reading starts the time, the next one after the interval gives a figure",
         10000,
         {{5 * kSecond, 0, false, std::nullopt, std::nullopt},
          {5 * kSecond + 100 * kMs, 500, false, std::nullopt, std::nullopt},
          {6 * kSecond, 1000, true, 1000.0, 9}}},
        {"later figures lean on the latest, more so the longer they took",
         10000,
         {{0, 0, false, std::nullopt, std::nullopt},
          {kSecond, 1000, true, 1000.0, 9},
          {2 * kSecond, 4000, true, second, static_cast<std::int64_t>(std::ceil(6000 / second))},
          {2 * kSecond + 500 * kMs, 4000, true, third, static_cast<std::int64_t>(std::ceil(6000 / third))}}},
        {"a steady pace gives a steady figure",
         100000,
         {{0, 0, false, std::nullopt, std::nullopt},
          {kSecond, 2000, true, 2000.0, 49},
          {2 * kSecond, 4000, true, 2000.0, 48},
          {3 * kSecond, 6000, true, 2000.0, 47}}},
        {"nothing read yet: no time left can be told",
         5000,
         {{0, 0, false, std::nullopt, std::nullopt}, {kSecond, 0, true, 0.0, std::nullopt}}},
        {"everything read: no time left",
         2000,
         {{0, 0, false, std::nullopt, std::nullopt}, {kSecond, 2000, true, 2000.0, 0}}},
        {"more than the total counts as the total",
         1000,
         {{0, 0, false, std::nullopt, std::nullopt}, {2 * kSecond, 5000, true, 500.0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeClock clock;
        TransferRate rate(clock.Get());
        rate.Begin(c.total);
        for (const Step& step : c.steps) {
            SCOPED_TRACE(step.At);
            clock.Now = step.At;
            // Advance returns whether this reading made a new figure. In the first case the 100 ms
            // reading gives none, and the figure at 6 s is 1000 bytes over the second since 5 s.
            // In the last case, 5000 done is held to the total of 1000, so 1000 over 2 s gives
            // 500.
            EXPECT_EQ(rate.Advance(step.Done), step.NewFigure);
            ASSERT_EQ(rate.BytesPerSecond().has_value(), step.Rate.has_value());
            if (step.Rate) {
                EXPECT_NEAR(*rate.BytesPerSecond(), *step.Rate, 1e-6);
            }
            EXPECT_EQ(rate.SecondsLeft(), step.SecondsLeft);
        }
    }
}

TEST(TransferRate, BytesLeftUnreadComeOffTheTotal)
{
    FakeClock clock;
    TransferRate rate(clock.Get());
    rate.Begin(10000);
    rate.Advance(0);
    clock.Now = kSecond;
    rate.Advance(1000);
    rate.Drop(5000);
    // Dropping 5000 of 10000 leaves 5000; with 1000 done at 1000 per second, 4 seconds remain. A
    // larger drop holds both total and done at zero.
    EXPECT_EQ(rate.TotalBytes(), 5000);
    EXPECT_EQ(rate.SecondsLeft(), 4);
    rate.Drop(20000);
    EXPECT_EQ(rate.TotalBytes(), 0);
    EXPECT_EQ(rate.DoneBytes(), 0);
}

TEST(TransferRate, BeginForgetsTheJobBefore)
{
    FakeClock clock;
    TransferRate rate(clock.Get());
    rate.Begin(1000);
    rate.Advance(0);
    clock.Now = kSecond;
    rate.Advance(500);
    ASSERT_TRUE(rate.BytesPerSecond());
    rate.Begin(3000);
    EXPECT_EQ(rate.DoneBytes(), 0);
    EXPECT_EQ(rate.TotalBytes(), 3000);
    EXPECT_FALSE(rate.BytesPerSecond());
    EXPECT_FALSE(rate.SecondsLeft());
    // The time counts afresh from the new job's first reading.
    clock.Now = 100 * kSecond;
    EXPECT_FALSE(rate.Advance(0));
    clock.Now = 101 * kSecond;
    EXPECT_TRUE(rate.Advance(1500));
    // The new job's first figure is taken whole, 1500 bytes over the second since its first
    // reading, with nothing of the old job's 500 blended in.
    EXPECT_EQ(rate.BytesPerSecond(), 1500.0);
}

} // namespace
