#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class SummaryPage;
}
struct RunCounters;

// The page that sums a finished job up: how many files passed, failed, were skipped or missing.
class SummaryPage : public QWidget {
    Q_OBJECT
public:
    explicit SummaryPage(QWidget* parent = nullptr);
    ~SummaryPage() override;

    void ShowCounters(const RunCounters& counters);
    // The page's heading, as the language gives it.
    QString Caption() const;
    // The note above the counts: it names what went wrong.
    QString Note() const;
    void SetNote(const QString& note);
    // "Show Problems" can be pressed only when some entry is not OK.
    void OfferProblems(bool offered);

signals:
    // The Ok below the counts was pressed.
    void Done();
    // The results are to be kept as a report.
    void SaveReportPressed();
    // The entries that are not OK are to be looked at in the run's list.
    void ShowProblemsPressed();

private:
    std::unique_ptr<Ui::SummaryPage> m_ui;
};
