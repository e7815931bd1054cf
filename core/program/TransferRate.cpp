/*
 * Tracks bytes done of a total and estimates the rate as a smoothed average of samples taken at
 * least kSampleInterval apart; SecondsLeft derives the remaining time from it. Begin starts a run,
 * Advance feeds progress, and Drop removes bytes no longer to be read.
 */
#include "program/TransferRate.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

std::int64_t TransferRate::SteadyNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

TransferRate::TransferRate(Clock clock) : m_clock(std::move(clock)) {}

void TransferRate::UseClock(Clock clock)
{
    m_clock = std::move(clock);
}

void TransferRate::Begin(std::int64_t totalBytes)
{
    m_total = std::max<std::int64_t>(totalBytes, 0);
    m_done = 0;
    m_sampleTime.reset();
    m_sampleDone = 0;
    m_rate.reset();
}

bool TransferRate::Advance(std::int64_t doneBytes)
{
    m_done = std::clamp<std::int64_t>(doneBytes, 0, m_total);
    const std::int64_t now = m_clock();
    // The first call only records a starting sample; there is no rate yet.
    if (!m_sampleTime) {
        m_sampleTime = now;
        m_sampleDone = m_done;
        return false;
    }
    const std::int64_t elapsed = now - *m_sampleTime;
    if (elapsed < kSampleInterval) return false;
    const double seconds = static_cast<double>(elapsed) / 1e9;
    const double latest = static_cast<double>(std::max<std::int64_t>(m_done - m_sampleDone, 0)) / seconds;
    // The longer since the last figure, the more the latest one counts.
    const double weight = 1.0 - std::exp(-static_cast<double>(elapsed) / static_cast<double>(kSmoothing));
    // The first finished interval sets the rate directly; later ones move it toward the latest
    // figure by weight, e.g. an interval as long as kSmoothing gives a weight of about 0.63.
    m_rate = m_rate ? *m_rate + weight * (latest - *m_rate) : latest;
    m_sampleTime = now;
    m_sampleDone = m_done;
    return true;
}

void TransferRate::Drop(std::int64_t bytes)
{
    // The total shrinks but never below zero, and done and the sample are clamped so neither
    // exceeds it.
    m_total = std::max<std::int64_t>(m_total - std::max<std::int64_t>(bytes, 0), 0);
    m_done = std::min(m_done, m_total);
    m_sampleDone = std::min(m_sampleDone, m_total);
}

std::optional<std::int64_t> TransferRate::SecondsLeft() const
{
    const std::int64_t left = m_total - m_done;
    // With nothing left, the answer is 0 only once a rate exists.
    if (left <= 0) return m_rate ? std::optional<std::int64_t>(0) : std::nullopt;
    if (!m_rate || *m_rate <= 0) return std::nullopt;
    // Rounded up, e.g. 1000 bytes left at 300 bytes per second gives 4 seconds.
    return static_cast<std::int64_t>(std::ceil(static_cast<double>(left) / *m_rate));
}
