#pragma once

#include "jobs/JobView.h"

#include <QModelIndex>
#include <QString>
#include <QWidget>

#include <memory>

class JobTreeModel;
class QProgressBar;
class QTreeView;
class ResultListModel;
namespace Ui {
class ProgressPage;
}

// The page a job works on: the files as a list or a tree with their outcomes, the labels and
// bars of the progress, and below them the run's buttons or the question that waits.
class ProgressPage : public QWidget {
    Q_OBJECT
public:
    explicit ProgressPage(QWidget* parent = nullptr);
    ~ProgressPage() override;

    void SetResultModels(ResultListModel* list, JobTreeModel* tree);
    // The results as a tree, or as a list; the view shown keeps its current entry in sight.
    void ShowResultsAsTree(bool tree);
    QTreeView* ShownResultView() const;
    void ExpandResultTree();
    // Makes the entry current in both views; an invalid index leaves a view as it is.
    void SelectResult(const QModelIndex& row, const QModelIndex& node);

    // The labels and the queue's bar; `remaining` is the counter's text.
    void ShowProgress(const QString& remaining, const QString& fileName, const QString& sourceDir, int queuePercent);
    // How fast the job reads and how long the rest will take; empty while not known.
    void ShowRate(const QString& speed, const QString& timeLeft);
    QProgressBar& FileBar() const;

    // The run's buttons as a task starts: a verify may skip a file, a create may only stop.
    void OfferRunButtons(bool skipOffered);
    void SetRunButtonsEnabled(bool enabled);
    void ShowBottomPage(BottomPage page);
    void ShowIOError(const QString& caption, const QString& fileName, const QString& sourceDir);
    void ShowDeleteQuestion(const QString& fileName, const QString& filePath, const QString& message,
                            const QString& caption);

signals:
    void StopChosen();
    void SkipFileChosen();
    void RetryChosen();
    void IgnoreChosen();
    void CancelChosen();
    void DeleteChosen();
    void KeepChosen();
    // The user switched the results between list and tree.
    void ResultsAsTreeChosen(bool tree);

private:
    std::unique_ptr<Ui::ProgressPage> m_ui;
};
