#pragma once

#include "jobs/JobView.h"
#include "wizard/WizardPage.h"
#include "wizard/WizardRoutes.h"
#include "records/RunRecords.h"

#include <QMainWindow>
#include <QStringList>

#include <functional>
#include <memory>

struct Program;
class DebugWindow;
class FileOverview;
class IconSets;
class JobEngine;
class MessageLogWindow;
class QtJobView;
class SettingsDialog;
class VerifyTimer;
class Wizard;
struct WizardPages;
namespace Ui {
class MainWindow;
}

// The main window: a wizard whose pages lead through a task, a job run inside it, and the menus.
// The logic of each page sits in its own file; this class starts up, routes between pages and
// closes.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // `arguments` are the program's arguments without the program's name.
    explicit MainWindow(Program& program, QStringList arguments = {}, QWidget* parent = nullptr);

    ~MainWindow() override;

    bool StartupDone() const { return m_startupDone; }
    WizardPage CurrentPage() const;
    void ShowPage(WizardPage page);
    // A job runs inside the page change that started it.
    bool JobRunning() const { return m_jobRunning; }
    // The File Overview's tree, which single-folder jobs run over.
    JobTree& FilesTree() { return m_filesTree; }
    FileOverview* Overview() const { return m_overview; }

    // Settings > Setup: the settings dialog; true when it was closed with Ok, which brings the
    // window's pictures to the chosen icon set.
    bool OpenSettings();
    // Help > About.
    void OpenAbout();
    // The debug information window over the tree the task works on; `modal` waits for it.
    void ShowDebugWindow(bool modal);

    MessageLogWindow* LogWindow;
    // The six icon sets; built at the first show, when the settings are there.
    std::unique_ptr<IconSets> Icons;

signals:
    // The start-up load of the first show has run.
    void StartupFinished();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void FinishStartup();
    void ApplyGeometry();
    void SaveGeometry();
    void ConnectMenus();

    // The wizard: the entry action of each page, and the routines that reset it.
    void PageChanged(WizardPage page);
    // What entering `page` does; a page the wizard leaves again at once (`stays` false) does
    // only what it must before it is left.
    void EnterPage(WizardPage page, bool stays);
    WizardState RouteState() const;
    void PrepareNewTask();
    // Forgets the last run's results, counters and processed checksum files; the selection stays.
    void ClearLastRun();
    void ResetTaskState();
    void ResetRunCounters();
    // Runs a job inside the page change; the window stays live, and a close asked for meanwhile
    // happens when the job has stopped.
    void RunJob(const std::function<void()>& job);
    // Runs the Tools task over the selection of folder trees.
    void RunToolsJob();
    // The create choices of the Tools create page, in the engine's choices and the run state.
    void StopJobForClose();
    // "Ok" of the Task Complete page: the next task, or the end of a command-line run.
    void TaskComplete();
    // The timer task: Start and Stop of the timer page, the timed runs over the Tools selection,
    // and the way to the last run's results and counts.
    void ConnectTimer();
    void StartTimer();
    void StopTimer();
    // One tick's run: the selection scanned afresh and verified with nobody watching.
    void RunTimedVerify();
    void ViewTimerStatistic();
    void AppendTimerLog(const std::string& line);
    // Drops are taken while the File Overview shows and no job runs.
    bool TakesDrops() const;

    // The command line of the program, looked at once the window is up.
    void HandleCommandLine();
    // Verifies the checksum file named on the command line: straight to the verify options.
    void OpenCommandLineFile(const QString& name);

    Program& m_program;
    QStringList m_arguments;
    std::unique_ptr<Ui::MainWindow> m_ui;
    std::unique_ptr<WizardPages> m_pagesOwned;
    WizardPages& m_pages;
    JobTree m_filesTree; // the File Overview's tree
    JobTree m_multiTree; // the Tools pages' tree of folders
    Wizard* m_wizard;
    QtJobView* m_jobView;
    std::unique_ptr<JobEngine> m_engine;
    FileOverview* m_overview;
    VerifyTimer* m_verifyTimer = nullptr;
    DebugWindow* m_debugWindow = nullptr;
    SettingsDialog* m_settings = nullptr;
    bool m_startupDone = false;
    bool m_jobRunning = false;
    bool m_closeAfterJob = false;
    bool m_debugMode = false;
};
