#pragma once

#include "host/FileProgress.h"

#include <QObject>
#include <QTimer>

class QProgressBar;

// The per-file bar of the progress page as the engines move it. A bar repaints at once when
// its value changes, so the newest position is put on the bar a few times a second rather
// than after every block read.
class QtFileProgress : public QObject, public FileProgress {
    Q_OBJECT
public:
    QtFileProgress(QProgressBar& bar, QObject* parent = nullptr);

    // The marquee style moves to and fro and shows no position.
    void SetMarquee(bool marquee);
    void Reset();

    bool ShowsPosition() const override { return !m_marquee; }
    void SetPosition(int percent) override;

private:
    QProgressBar& m_bar;
    QTimer m_apply;
    int m_position = 0;
    bool m_marquee = false;
};
