#pragma once

#include "jobs/JobView.h"

#include <QModelIndex>
#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

class JobTreeModel;
class QProgressBar;
class QTreeView;
class ResultFilterModel;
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

    // The list is shown through a ResultFilterModel: sorted by the header clicked, narrowed by
    // the outcome buttons below it. Rows and indexes given and taken here are the list model's.
    void SetResultModels(ResultListModel* list, JobTreeModel* tree);
    // The results as a tree, or as a list; the view shown keeps its current entry in sight.
    void ShowResultsAsTree(bool tree);
    bool ShowsResultsAsTree() const;
    QTreeView* ShownResultView() const;
    void ExpandResultTree();
    // Makes the entry current in both views; an invalid index leaves a view as it is (so does a
    // list row that the outcome buttons hide).
    void SelectResult(const QModelIndex& row, const QModelIndex& node);
    // The list model's rows selected in the list, in the order shown; the tree's nodes selected.
    std::vector<int> SelectedListRows() const;
    std::vector<std::size_t> SelectedTreeNodes() const;
    // The list model's row of the list's current entry, -1 for none.
    int CurrentListRow() const;
    // The tree's current node; NoParent for none.
    std::size_t CurrentTreeNode() const;
    // Makes the next entry in the list that is not OK current, going round to the top; false
    // when the list shows none.
    bool SelectNextProblemInList();
    // All rows, in the queue's order, with every outcome button on: as a new run starts.
    void ResetResultList();
    // The list with only the entries that are not OK.
    void ShowOnlyProblems();
    ResultFilterModel* ShownResults() const { return m_filter; }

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
    // The pop-up menu's items and keys over the shown view's selection.
    void CopyRowsChosen();
    void CopyChecksumChosen();
    void CopyPathChosen();
    void OpenFolderChosen();
    // F8 or its button.
    void NextProblemChosen();

private:
    void ConnectResultControls();

    std::unique_ptr<Ui::ProgressPage> m_ui;
    ResultFilterModel* m_filter;
};
