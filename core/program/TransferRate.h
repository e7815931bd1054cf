#pragma once

#include <cstdint>
#include <functional>
#include <optional>

// How fast a job reads its files and how long the rest will take. The figure is an average
// that leans on the last few seconds (an exponential moving average of bytes per second), so
// that it stays steady while small and large files follow each other, and it is taken a few
// times a second at most.
class TransferRate {
public:
    // A monotonic time in nanoseconds; a test gives its own.
    using Clock = std::function<std::int64_t()>;
    static std::int64_t SteadyNanoseconds();

    // Figures are taken this far apart at least.
    static constexpr std::int64_t kSampleInterval = 250'000'000;
    // The time over which older figures fade to a third of their weight.
    static constexpr std::int64_t kSmoothing = 3'000'000'000;

    explicit TransferRate(Clock clock = SteadyNanoseconds);
    void UseClock(Clock clock);

    // A new job of `totalBytes`. The time counts from the first Advance, when reading starts,
    // so that a question before the first file does not weigh on the figure.
    void Begin(std::int64_t totalBytes);
    // The job has read `doneBytes` in all; true when a new figure was taken.
    bool Advance(std::int64_t doneBytes);
    // Bytes of the total that the job will not read after all (a missing file).
    void Drop(std::int64_t bytes);

    std::int64_t DoneBytes() const { return m_done; }
    std::int64_t TotalBytes() const { return m_total; }
    // None before the first figure.
    std::optional<double> BytesPerSecond() const { return m_rate; }
    // Whole seconds, rounded up; none while the rate is not known or nothing moves.
    std::optional<std::int64_t> SecondsLeft() const;

private:
    Clock m_clock;
    std::int64_t m_total = 0;
    std::int64_t m_done = 0;
    std::optional<std::int64_t> m_sampleTime; // when the last figure was taken, or reading began
    std::int64_t m_sampleDone = 0;            // the bytes done then
    std::optional<double> m_rate;
};
