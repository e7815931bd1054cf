#pragma once

#include "files/FileInfo.h"
#include "jobs/JobView.h"
#include "records/RunRecords.h"
#include "reports/RunReport.h"

#include <QElapsedTimer>
#include <QObject>

#include <optional>
#include <QString>

#include <string>
#include <vector>

class QtFileProgress;
class ImageList;
class JobTreeModel;
class ResultListModel;
class QTimer;
class QTreeView;
class QWidget;
struct Program;
class Wizard;
struct WizardPages;

// The job view of the desktop program: a running job's pages, progress, outcomes and questions,
// drawn with the widgets of the progress page. Its buttons only set the requests and decisions
// that the waiting job polls.
class QtJobView : public QObject, public JobView {
    Q_OBJECT
public:
    QtJobView(Program& program, Wizard& wizard, WizardPages& pages, QWidget* window);
    ~QtJobView() override;

    void SetImages(const ImageList* images);
    // Empties the result list and tree, the missing-files tree and the progress texts.
    void Clear();
    // The bad-files list of the debug window.
    void ClearBadFiles();
    const std::vector<std::string>& BadFiles() const { return m_badFiles; }
    // The per-file bar only moves to and fro while the setting turns the progress bars off.
    void SetProgressBarStyle(bool marquee);
    // The entries of the progress and the missing-files pages.
    void EnterProgressPage();
    void EnterMissingFilesPage();
    // The running job still offers Next: it has not begun its entries.
    bool NextOffered() const { return m_nextOffered; }

    // The results of the last job as a report, CSV or JSON by the name's extension; the
    // system's text of what failed when it could not be written.
    std::optional<std::string> SaveReport(const QString& path);
    // The missing-files tree as a text file (see IndentedTreeText); false when it cannot be
    // written.
    bool SaveMissingFilesList(const QString& path) const;
    const JobTree& MissingFilesTree() const { return m_missingTree; }
    ResultListModel* ResultList() const { return m_list; }
    JobTreeModel* ResultTree() const { return m_resultTreeModel; }

    void ReportPhase(JobPhase phase) override;
    void SetNextEnabled(bool enabled) override;
    void SetNavigationVisible(bool visible) override;

    void BeginQueue() override;
    void AddQueueRow(const JobEntry& node, int stateIcon) override;
    void SetPreparationProgress(std::int64_t percent) override;
    void EndQueue(const JobTree& tree) override;

    void SetOutcome(std::size_t index, EntryOutcome outcome, const JobEntry& node) override;
    void AddComputedChecksum(std::size_t index, const std::string& checksum) override;
    void FocusEntry(std::size_t index) override;
    void ShowProgress(const JobProgressText& text) override;
    void ShowRenamedEntry(std::size_t index, const std::string& newName) override;
    void AddBadFile(const std::string& path) override;

    void ShowBottomPage(BottomPage page) override;
    void ShowIOErrorPanel(const std::string& caption, const std::string& fileName,
                          const std::string& sourceDir) override;
    void ShowDeletePanel(const std::string& fileName, const std::string& filePath, const std::string& message,
                         const std::string& caption) override;
    void ShowFileExists(const std::string& fileName, const std::string& filePath, bool stopVisible) override;

    void ShowSummary(const RunCounters& counters) override;
    void SetScanButtonsEnabled(bool enabled) override;
    void AddMissingFiles(const std::string& folder, const std::vector<std::string>& names) override;

    FileProgress* FileProgressBar() override;
    void WaitForDecision(JobWait what) override;

signals:
    // "Ok" of the Task Complete page.
    void TaskCompleteOk();
    // "Ok" of the missing-files page.
    void MissingFilesOk();

private:
    void SetUpViews();
    // The buttons of the progress, file-exists, summary and missing-files pages.
    void ConnectButtons();
    void ScanCancelClicked();
    void SaveMissingFilesWithDialog();
    void SaveReportWithDialog();
    // Shows the results as a tree or as a list and keeps the current entry in sight.
    void ShowResultsAsTree(bool tree);
    // The list rows of the entries selected in the view shown, in its order.
    std::vector<int> SelectedRows() const;
    void CopyToClipboard(const std::string& text) const;
    void OpenContainingFolder() const;
    // Makes the next entry that is not OK the current one of the view shown.
    void SelectNextProblem();
    // The run page again, its list narrowed to the entries that are not OK.
    void ShowProblems();
    QTreeView* ShownResultView() const;
    // Makes the entry FocusEntry named last the current one of both views.
    void ApplyFocus();
    // The list row of queue node `index`; -1 for a node without one.
    int RowOf(std::size_t index) const;
    QWidget* Window() const;
    // The end of a job, told on the desktop when it ran long while the window was in the background.
    void TellJobEnd(const QString& caption, const RunCounters& counters);

    Program& m_program;
    Wizard& m_wizard;
    QWidget* m_window;
    WizardPages& m_pages;
    const ImageList* m_images = nullptr;
    ResultListModel* m_list;
    // The queue's tree as the job started it, with the outcome pictures as state pictures.
    JobTree m_resultTree;
    JobTreeModel* m_resultTreeModel;
    std::vector<int> m_rowOfNode;
    JobTree m_missingTree;
    JobTreeModel* m_missingModel;
    // Folders arrive one by one; the missing-files view is redrawn once for many of them.
    QTimer* m_missingRedraw;
    // Outcomes come faster than anyone reads them: the views follow a few times a second.
    QTimer* m_focusDelay;
    // The progress texts change with every file; they are drawn a few times a second, and
    // always before another page shows.
    void ShowPendingProgress();
    std::optional<JobProgressText> m_pendingProgress;
    QTimer* m_progressDelay = nullptr;
    std::size_t m_focusIndex = 0;
    QtFileProgress* m_fileBar;
    std::int64_t m_preparationPercent = -1;
    QElapsedTimer m_preparationShown; // since the preparation bar moved last
    void ShowPreparationProgress();
    bool m_nextOffered = true;
    // The run shown has ended: its page is only looked at again, its buttons are off.
    bool m_runEnded = false;
    RunReport m_report;                // of the job that ran last
    FileFactsSettings m_factsSettings; // how the queue's rows show sizes and times
    std::vector<std::string> m_badFiles;
    QString m_summaryNote;           // the Task Complete page's note as its texts give it
    QElapsedTimer m_jobClock;        // since the job began its queue; invalid once its end was told
    std::int64_t m_missingNames = 0; // the names the missing-files scan found
};
