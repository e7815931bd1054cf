#pragma once

#include <QWidget>

#include <memory>

class QAbstractItemModel;
class QStandardItemModel;
namespace Ui {
class TimerResultsPage;
}

// The page that shows the timer's last verify: the legend of the marks and a copy of the run's
// result tree, which stays while the next run fills the run page anew.
class TimerResultsPage : public QWidget {
    Q_OBJECT
public:
    explicit TimerResultsPage(QWidget* parent = nullptr);
    ~TimerResultsPage() override;

    // Replaces the shown tree with a copy of `results`: texts, pictures and hints of every node.
    void ShowCopyOf(const QAbstractItemModel& results);

signals:
    void OkChosen();

private:
    std::unique_ptr<Ui::TimerResultsPage> m_ui;
    QStandardItemModel* m_copy;
};
