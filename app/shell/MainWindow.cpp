/*
 * Builds the wizard and its pages, the job view, the job engine and the File Overview at
 * construction. It wires each page's go-on condition and change signal into the wizard. Loading
 * the settings, the language and the icon sets waits for the first show. A job or scan runs inside
 * a page change while m_jobRunning is set and the Tools menu is disabled. A close asked for
 * meanwhile stops the job and sets m_closeAfterJob, and a zero-delay timer closes the window once
 * the job ends. The settings dialog needs Icons, so it cannot open before startup has finished.
 */
#include "shell/MainWindow.h"

#include "dialogs/AboutBox.h"
#include "dialogs/DebugWindow.h"
#include "overview/FileOverview.h"
#include "icons/IconSets.h"
#include "shell/MainWindowTexts.h"
#include "dialogs/MessageLogWindow.h"
#include "run/QtJobView.h"
#include "settings/SettingsDialog.h"
#include "timer/VerifyTimer.h"
#include "shell/QtTranslation.h"
#include "dialogs/QuestionBox.h"
#include "wizard/Wizard.h"
#include "wizard/WizardPages.h"
#include "checksumfile/ChecksumFileReader.h"
#include "jobs/JobButtons.h"
#include "jobs/JobEngine.h"
#include "program/Program.h"
#include "settings/ConfigPaths.h"
#include "settings/WindowGeometry.h"
#include "ui_MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMimeData>
#include <QMessageBox>
#include <QShowEvent>
#include <QTimer>

MainWindow::MainWindow(Program& program, QStringList arguments, QWidget* parent)
    : QMainWindow(parent), m_program(program), m_arguments(std::move(arguments)),
      m_ui(std::make_unique<Ui::MainWindow>()), m_pagesOwned(std::make_unique<WizardPages>()), m_pages(*m_pagesOwned)
{
    m_ui->setupUi(this);
    // Must come before anything below reads the pages in m_pages.
    m_pages.SetUp(*m_ui->Notebook1, program.Messages);
    m_ui->MenuItemDebug->menuAction()->setVisible(false);
    LogWindow = new MessageLogWindow(program.Config, this);
    // Named for the language file's texts.
    LogWindow->setObjectName(QStringLiteral("FormMessagelog"));
    LogWindow->Tabs->setObjectName(QStringLiteral("MessageLogTabs"));
    // The program's log goes to this window from here on; the destructor detaches it again.
    m_program.Log.SetSink(LogWindow);
    InitChecksumLists(m_program.Run.Checksums);
    m_wizard = new Wizard(*m_ui->Notebook1, *m_ui->ButtonNext, *m_ui->ButtonPrev, this);
    m_jobView = new QtJobView(program, *m_wizard, m_pages, this);
    // Created after m_jobView, which it takes by reference; it also keeps a pointer to
    // m_filesTree, so it is valid only while this window lives.
    m_engine = std::make_unique<JobEngine>(program, *m_jobView, program.Sounds);
    m_engine->FilesTree = &m_filesTree;
    m_overview = new FileOverview(program, m_pages, m_filesTree, this);
    WizardPages::Place(*m_ui->Notebook1, WizardPage::FileOverview, m_overview);

    connect(m_wizard, &Wizard::PageEntered, this, &MainWindow::PageChanged);
    // The wizard asks these closures whether Next may go on; the CanGoOnChanged connections below
    // make it ask again whenever a page's answer changes.
    m_wizard->SetGoOnCondition(WizardPage::FileOverview, [this] { return m_overview->CanGoOn(); });
    m_wizard->SetGoOnCondition(WizardPage::FileName, [this] { return m_pages.FileName->CanGoOn(); });
    m_pages.MultiSelection->Attach(program, m_multiTree, *this);
    m_wizard->SetGoOnCondition(WizardPage::MultiSelection, [this] { return m_pages.MultiSelection->CanGoOn(); });
    m_wizard->SetGoOnCondition(WizardPage::MultiCreate, [this] { return m_pages.MultiCreate->CanGoOn(); });
    m_wizard->SetGoOnCondition(WizardPage::Progress, [this] { return m_jobView->NextOffered(); });
    connect(m_overview, &FileOverview::CanGoOnChanged, m_wizard, &Wizard::Update);
    connect(m_pages.FileName, &FileNamePage::CanGoOnChanged, m_wizard, &Wizard::Update);
    connect(m_pages.MultiSelection, &MultiSelectionPage::CanGoOnChanged, m_wizard, &Wizard::Update);
    connect(m_pages.MultiSelection, &MultiSelectionPage::ScanningChanged, this, [this](bool scanning) {
        // A scan is closed like a job: it stops first, and the window closes when it has.
        m_wizard->SetBusy(scanning);
        // Marks the scan as running, so closeEvent defers a close until the scan has stopped.
        m_jobRunning = scanning;
        m_ui->SubMenuItemTools->setEnabled(!scanning);
        if (!scanning && m_closeAfterJob) QTimer::singleShot(0, this, &QWidget::close);
    });
    connect(m_pages.MultiCreate, &MultiCreatePage::CanGoOnChanged, m_wizard, &Wizard::Update);
    connect(m_pages.MultiCreate, &MultiCreatePage::ShowProtocolChosen, this, [this] { LogWindow->show(); });
    connect(m_jobView, &QtJobView::TaskCompleteOk, this, &MainWindow::TaskComplete);
    connect(m_jobView, &QtJobView::MissingFilesOk, this, [this] {
        ShowPage(WizardPage::ToolsMenu);
        m_wizard->SetNavigationVisible(true);
        LogWindow->Clear();
    });
    setAcceptDrops(true);
    ConnectMenus();
    ConnectTimer();
}

MainWindow::~MainWindow()
{
    // The run's entry pointer is cleared before the checksum lists are freed. The log sink is
    // detached because LogWindow, a child, is deleted together with this window.
    m_program.Run.CurrentEntry = nullptr;
    FreeChecksumLists(m_program.Run.Checksums);
    m_program.Log.SetSink(nullptr);
}

WizardPage MainWindow::CurrentPage() const
{
    return m_wizard->Current();
}

void MainWindow::ShowPage(WizardPage page)
{
    m_wizard->Show(page);
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Only the first show runs the startup; later shows do nothing more.
    if (m_startupDone) return;
    m_startupDone = true;
    // After the window is on screen, so that the messages of the load have a parent to sit on.
    QTimer::singleShot(0, this, [this] { FinishStartup(); });
}

void MainWindow::FinishStartup()
{
    // Order matters here: the configuration and language load first, then the sound events, and
    // IconSets is built from the loaded configuration. The job view gets its images before the
    // Start page shows, and the command line is handled last, when everything is set up.
    m_wizard->SetCommandLineRun(false);
    // The window is in its language before the message about an updated configuration shows.
    LoadSettingsAtStartup(m_program.Config, m_program.Lang, m_program.Startup, [this] {
        ApplyGeometry();
        UseLanguageForQt(m_program.Lang);
        if (m_program.Lang.LanguageLoaded) ApplyMainWindowTexts(*this, m_program.Lang, m_program.Messages);
        else m_program.Messages.SetDefaultTexts();
    });
    m_program.Sounds.LoadSoundEvents();
    ResetTaskState();
    // Without the blue side panels the pages take the window's full width.
    if (m_program.Config.Get<bool>(Setting::LeftPanelOff)) {
        m_overview->RemoveSidePanel();
        m_pages.MultiSelection->RemoveSidePanel();
    }
    Icons = std::make_unique<IconSets>(m_program.Config, m_program.Host, m_program.Messages);
    Icons->SetUpAtStart();
    LogWindow->AppendDebugLines(Icons->Themes.DebugLog);
    m_jobView->SetImages(&Icons->CurrentIconList());
    ShowPage(WizardPage::Start);
    m_pages.ChecksumType->ShowFirstDescription();
    PrepareNewTask();
    ApplyMainWindowIcons(*this, Icons->CurrentIconList());
    emit StartupFinished();
    HandleCommandLine();
}

void MainWindow::ApplyGeometry()
{
    const StartupState& saved = m_program.Startup;
    // The size is applied only when both values are positive, so a zero keeps the designed size;
    // the position is always applied.
    if (saved.Width > 0 && saved.Height > 0) resize(saved.Width, saved.Height);
    move(saved.Left, saved.Top);
}

void MainWindow::SaveGeometry()
{
    WriteWindowGeometry(m_program.Config, SavedWindow::Main, width(), height(), x(), y());
}

void MainWindow::ConnectMenus()
{
    connect(m_ui->MenuItemQuit, &QAction::triggered, this, &QWidget::close);
    connect(m_ui->SubMenuItemViewLog, &QAction::triggered, this, [this] { LogWindow->show(); });
    connect(m_ui->SubMenuItemTools, &QAction::triggered, this, [this] { ShowPage(WizardPage::ToolsMenu); });
    connect(m_ui->SubMenuItemSettings, &QAction::triggered, this, &MainWindow::OpenSettings);
    connect(m_ui->MenuItemDebugView, &QAction::triggered, this, [this] { ShowDebugWindow(false); });
    connect(m_ui->MenuItemDebugXDGIconTest, &QAction::triggered, this, [this] {
        // Before startup there are no icon sets, and the item does nothing. Otherwise it shows the
        // theme log one line each, or the icon base folder when the log is empty.
        if (!Icons) return;
        std::string lines;
        for (const std::string& line : Icons->Themes.DebugLog) lines += line + "\n";
        m_program.Host.ShowMessage(lines.empty() ? Icons->Themes.IconBaseDir : lines);
    });
    connect(m_ui->MenuItemDebug_XDG_CONFIG_Home, &QAction::triggered, this,
            [this] { m_program.Host.ShowMessage(GetXdgConfigHome(m_program.Host)); });
    connect(m_ui->MenuItemAbout, &QAction::triggered, this, &MainWindow::OpenAbout);
}

bool MainWindow::OpenSettings()
{
    // Returns false without a dialog before startup. The dialog is built once and reused, so its
    // connections are made only once.
    if (!Icons) return false;
    if (!m_settings) {
        m_settings = new SettingsDialog(m_program, *Icons, this);
        connect(m_settings, &SettingsDialog::DebugLogRequested, this, [this] {
            LogWindow->show();
            LogWindow->Tabs->setCurrentWidget(LogWindow->DebugPage);
        });
        connect(m_settings, &SettingsDialog::ThemeDebugLines, LogWindow, &MessageLogWindow::AppendDebugLines);
    }
    m_settings->SetDebugMode(m_debugMode);
    if (!m_settings->Open()) return false;
    // Ok may have changed the icon set, so the job view and the window take the current pictures
    // again.
    m_jobView->SetImages(&Icons->CurrentIconList());
    ApplyMainWindowIcons(*this, Icons->CurrentIconList());
    return true;
}

void MainWindow::OpenAbout()
{
    AboutBox about(this);
    about.exec();
}

void MainWindow::ShowDebugWindow(bool modal)
{
    if (!m_debugWindow) m_debugWindow = new DebugWindow(m_program, this);
    QStringList badFiles;
    for (const std::string& file : m_jobView->BadFiles()) badFiles.push_back(QString::fromStdString(file));
    m_debugWindow->setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
    // The tree shown is the Tools tree in multi mode, and otherwise the File Overview's.
    m_debugWindow->Show(m_program.Run.Flags.MultiMode ? m_multiTree : m_filesTree, m_overview->DroppedNames(),
                        badFiles);
    if (!modal) return;
    // Waits as a modal window does, until the window is closed.
    QEventLoop wait;
    connect(m_debugWindow, &DebugWindow::Closed, &wait, &QEventLoop::quit);
    // Waits only if the window is visible, since otherwise no Closed signal would end the loop.
    // Modality is reset afterwards for later non-modal shows.
    if (m_debugWindow->isVisible()) wait.exec();
    m_debugWindow->setWindowModality(Qt::NonModal);
}

void MainWindow::RunJob(const std::function<void()>& job)
{
    m_jobRunning = true;
    m_ui->SubMenuItemTools->setEnabled(false);
    job();
    m_jobRunning = false;
    m_ui->SubMenuItemTools->setEnabled(true);
    // A close asked for while the job ran is carried out on the next turn of the event loop, after
    // this call has returned.
    if (m_closeAfterJob) QTimer::singleShot(0, this, &QWidget::close);
}

void MainWindow::StopJobForClose()
{
    // As Cancel does; a question the job waits on is answered so that it stops.
    m_verifyTimer->Stop();
    RunState& run = m_program.Run;
    run.Flags.CancelRequested = true;
    run.Flags.SkipRequested = false;
    // Pending questions are answered with Stop and No, so a job waiting on one sees the cancel
    // instead of blocking.
    if (!run.ReplaceDecision.Decided) PressReplaceFileStop(run);
    if (!run.DeleteDecision.Decided) PressDeleteFileNo(run);
    // RunJob or the scan handler sees this flag and closes the window once the job has ended.
    m_closeAfterJob = true;
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (m_jobRunning) {
        event->ignore();
        // A close is already pending, so further closes are ignored without asking again.
        if (m_closeAfterJob) return;
        // A file named on the command line is closed without a question.
        const bool ask = m_arguments.isEmpty() || m_arguments.first() == QStringLiteral("-Debug");
        if (ask && m_program.Run.Flags.CheckingInProgress) {
            const Program& p = m_program;
            const QuestionAnswer answer = AskYesNo(this, QMessageBox::Critical,
                                                   QString::fromStdString(p.Messages.Text(Msg::MessageDlgType_Confirm)),
                                                   QString::fromStdString(p.Messages.Text(Msg::Terminate)), p.Messages);
            // Only a clear Yes ends the running job.
            if (answer != QuestionAnswer::Yes) return;
        }
        StopJobForClose();
        return;
    }
    // The geometry is saved only after startup, so a window closed before its settings loaded does
    // not overwrite them.
    if (m_startupDone) SaveGeometry();
    if (m_program.Lang.LanguageLoaded) m_program.Lang.CloseLanguageFile();
    QMainWindow::closeEvent(event);
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    // Enter goes on as Next does when the control with the focus leaves the key unused; on a
    // focused button it presses that button, as in a dialog. A running job is left alone.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The keypad flag is masked out so that keypad Enter counts. Enter with Shift, Ctrl or Alt
    // goes to the base handler.
    if (!enter || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || m_jobRunning) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
    // Only an enabled button of this window is clicked. When the wizard cannot go on, the key goes
    // to the base handler.
    if (focused && focused->window() == this && focused->isEnabled()) focused->click();
    else if (!m_wizard->GoOn()) QMainWindow::keyPressEvent(event);
}

void MainWindow::TaskComplete()
{
    ResetRunCounters();
    // For a command-line run the program is ended with code 0. Otherwise the next page is the
    // timer page, then the Tools menu in multi mode, and the Start page in every other case.
    if (m_wizard->CommandLineRun()) EndProgram(m_program.Host, 0);
    const JobFlags& flags = m_program.Run.Flags;
    if (flags.TimerMenuActive) ShowPage(WizardPage::TimerMenu);
    else if (flags.MultiMode) ShowPage(WizardPage::ToolsMenu);
    else ShowPage(WizardPage::Start);
}

bool MainWindow::TakesDrops() const
{
    return !m_jobRunning && CurrentPage() == WizardPage::FileOverview && m_overview->DropsAccepted();
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (TakesDrops() && event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    if (!TakesDrops()) return;
    QStringList names;
    // Only local files are taken; a drop with none is not accepted and leaves the overview
    // unchanged.
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile()) names.push_back(url.toLocalFile());
    if (names.isEmpty()) return;
    event->acceptProposedAction();
    m_overview->DropNames(names);
}
