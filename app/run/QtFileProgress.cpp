/*
 * Throttles the per-file bar. SetPosition stores the newest percent and starts a single-shot timer
 * only when none is pending, so the bar gets at most one setValue every 100 ms. That call always
 * shows the last value stored.
 */
#include "run/QtFileProgress.h"

#include <QProgressBar>

#include <algorithm>

namespace {

// Often enough to look smooth, seldom enough to cost nothing beside the hashing.
constexpr int kRepaintIntervalMs = 100;

} // namespace

QtFileProgress::QtFileProgress(QProgressBar& bar, QObject* parent) : QObject(parent), m_bar(bar)
{
    m_apply.setSingleShot(true);
    m_apply.setInterval(kRepaintIntervalMs);
    connect(&m_apply, &QTimer::timeout, this, [this] { m_bar.setValue(m_position); });
}

void QtFileProgress::SetMarquee(bool marquee)
{
    m_marquee = marquee;
    m_apply.stop();
    // A range of 0 to 0 puts QProgressBar into its busy style.
    m_bar.setRange(0, marquee ? 0 : 100);
    m_bar.setValue(0);
}

void QtFileProgress::Reset()
{
    m_apply.stop();
    m_position = 0;
    m_bar.setValue(0);
}

void QtFileProgress::SetPosition(int percent)
{
    if (m_marquee) return;
    m_position = std::clamp(percent, 0, 100);
    if (!m_apply.isActive()) m_apply.start();
}
