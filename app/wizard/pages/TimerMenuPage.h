#pragma once

#include "program/MessageLog.h"

#include <QWidget>

#include <memory>

namespace Ui {
class TimerMenuPage;
}

// The timer page of the Tools task that verifies the selection again and again: the verify
// option, the interval, Start and Stop, the log of the timer's events, and the way to the last
// run's results and counts. The problems a timed run meets are written into the log as well.
class TimerMenuPage : public QWidget, public LogSink {
    Q_OBJECT
public:
    explicit TimerMenuPage(QWidget* parent = nullptr);
    ~TimerMenuPage() override;

    // The time between two verifies in seconds, as the spin box counts it.
    void SetInterval(int seconds);
    int Interval() const;
    bool QuickVerify() const;
    void SetQuickVerify(bool quick);

    // Start is offered while the timer is stopped, Stop while it runs.
    void SetTimerRunning(bool running);
    void AppendLine(const std::string& line) override;
    void Clear() override;
    QString LogText() const;

signals:
    void StartChosen();
    void StopChosen();
    void ViewResultsChosen();
    void ViewStatisticChosen();
    void ShowProtocolChosen();

private:
    std::unique_ptr<Ui::TimerMenuPage> m_ui;
};
