#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class TimerMenuPage;
}

// The timer page of the Tools task that verifies the selection again and again.
class TimerMenuPage : public QWidget {
    Q_OBJECT
public:
    explicit TimerMenuPage(QWidget* parent = nullptr);
    ~TimerMenuPage() override;

    // The time between two verifies, as the spin box counts it.
    void SetInterval(int interval);

private:
    std::unique_ptr<Ui::TimerMenuPage> m_ui;
};
