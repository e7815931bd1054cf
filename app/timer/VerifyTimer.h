#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>

// The timer of the unattended verifies. Once started, a tick comes one interval after the start,
// and the next one interval after the tick's run has ended: the timer pauses while a run goes
// on, so that two runs never overlap. A tick that comes while the user is busy with a window
// that waits on them waits until they are done.
class VerifyTimer : public QObject {
    Q_OBJECT
public:
    explicit VerifyTimer(QObject* parent = nullptr);

    // What a tick does.
    void SetRun(std::function<void()> run) { m_run = std::move(run); }
    // Whether a tick must wait now (a modal window is open, a scan or a job runs).
    void SetBusy(std::function<bool()> busy) { m_busy = std::move(busy); }
    // How long a second of the interval lasts; tests make it short.
    void SetSecondLength(std::chrono::milliseconds length) { m_second = length; }

    // Starts the timer with the interval in seconds; a started timer is left as it is.
    void Start(int seconds);
    // Stops the timer; a run under way ends as it would, and no tick follows it.
    void Stop();
    // Started by the user: waiting for a tick or running one.
    bool Started() const { return m_started; }

signals:
    // The timer counts towards the next tick: after Start and after each run.
    void Activated();
    // The timer stopped counting: Stop, or a tick whose run begins.
    void Paused();
    // A tick came while the user was busy; it runs when they are done.
    void Postponed();

private:
    void Tick();
    void Arm();

    QTimer m_interval;
    QTimer m_waitForUser;
    std::function<void()> m_run;
    std::function<bool()> m_busy;
    std::chrono::milliseconds m_second{1000};
    int m_seconds = 0;
    bool m_started = false;
    bool m_inRun = false;
};
