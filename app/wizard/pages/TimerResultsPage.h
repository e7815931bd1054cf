#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class TimerResultsPage;
}

// The page that shows the timer's verifies: the legend of the marks and the results.
class TimerResultsPage : public QWidget {
    Q_OBJECT
public:
    explicit TimerResultsPage(QWidget* parent = nullptr);
    ~TimerResultsPage() override;

private:
    std::unique_ptr<Ui::TimerResultsPage> m_ui;
};
