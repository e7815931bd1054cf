#include "timer/VerifyTimer.h"

namespace {

// How often a postponed tick looks whether the user is done.
constexpr std::chrono::milliseconds kWaitForUserPoll{250};

} // namespace

VerifyTimer::VerifyTimer(QObject* parent) : QObject(parent)
{
    m_interval.setSingleShot(true);
    connect(&m_interval, &QTimer::timeout, this, &VerifyTimer::Tick);
    m_waitForUser.setInterval(kWaitForUserPoll);
    connect(&m_waitForUser, &QTimer::timeout, this, [this] {
        if (m_busy && m_busy()) return;
        m_waitForUser.stop();
        Tick();
    });
}

void VerifyTimer::Start(int seconds)
{
    if (m_started) return;
    m_started = true;
    m_seconds = seconds;
    Arm();
}

void VerifyTimer::Stop()
{
    if (!m_started) return;
    m_started = false;
    const bool counting = m_interval.isActive() || m_waitForUser.isActive();
    m_interval.stop();
    m_waitForUser.stop();
    // A run under way has paused the timer already.
    if (counting) emit Paused();
}

void VerifyTimer::Arm()
{
    m_interval.start(m_second * m_seconds);
    emit Activated();
}

void VerifyTimer::Tick()
{
    if (!m_started || m_inRun) return;
    if (m_busy && m_busy()) {
        if (!m_waitForUser.isActive()) {
            m_waitForUser.start();
            emit Postponed();
        }
        return;
    }
    m_inRun = true;
    emit Paused();
    if (m_run) m_run();
    m_inRun = false;
    // Stopped meanwhile (the task was left, the window closes): no further tick.
    if (m_started) Arm();
}
