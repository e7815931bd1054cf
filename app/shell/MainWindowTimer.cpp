// The timer task: the timer page starts and stops a timer whose ticks verify the Tools
// selection afresh with nobody watching, and logs each event; the last run's results and counts
// stay to be looked at.

#include "shell/MainWindow.h"

#include "dialogs/MessageLogWindow.h"
#include "run/JobTreeModel.h"
#include "run/QtJobView.h"
#include "timer/VerifyTimer.h"
#include "wizard/Wizard.h"
#include "wizard/WizardPages.h"
#include "checksumfile/ChecksumFileReader.h"
#include "files/DateTimeText.h"
#include "jobs/JobEngine.h"
#include "jobs/PermissionProblems.h"
#include "jobs/TimerLines.h"
#include "program/Program.h"

#include <QApplication>

void MainWindow::ConnectTimer()
{
    m_verifyTimer = new VerifyTimer(this);
    m_verifyTimer->setObjectName(QStringLiteral("VerifyTimer"));
    m_verifyTimer->SetRun([this] { RunTimedVerify(); });
    // A tick waits for a window the user is busy with, and for a scan or job of theirs.
    m_verifyTimer->SetBusy([this] { return m_jobRunning || QApplication::activeModalWidget() != nullptr; });
    const MessageTexts& messages = m_program.Messages;
    connect(m_verifyTimer, &VerifyTimer::Activated, this, [this] {
        DateTimeParts now;
        GetCurrentDateTime(m_program.Config, kDateTimeBoth, now);
        AppendTimerLog(TimerActivatedLine(m_program.Messages, now));
    });
    connect(m_verifyTimer, &VerifyTimer::Paused, this,
            [this, &messages] { AppendTimerLog(messages.Text(Msg::TimerDisabled)); });
    connect(m_verifyTimer, &VerifyTimer::Postponed, this,
            [this, &messages] { AppendTimerLog(messages.Text(Msg::TimerTickPostponed)); });

    TimerMenuPage& page = *m_pages.TimerMenu;
    m_wizard->SetGoOnCondition(WizardPage::TimerMenu, [this] { return !m_verifyTimer->Started(); });
    m_wizard->SetGoOnCondition(WizardPage::Summary, [this] { return !m_verifyTimer->Started(); });
    connect(&page, &TimerMenuPage::StartChosen, this, &MainWindow::StartTimer);
    connect(&page, &TimerMenuPage::StopChosen, this, &MainWindow::StopTimer);
    connect(&page, &TimerMenuPage::ShowProtocolChosen, this, [this] { LogWindow->show(); });
    connect(&page, &TimerMenuPage::ViewStatisticChosen, this, &MainWindow::ViewTimerStatistic);
    connect(&page, &TimerMenuPage::ViewResultsChosen, this, [this] {
        ShowPage(WizardPage::TimerResults);
        m_wizard->SetNavigationVisible(false);
    });
    connect(m_pages.TimerResults, &TimerResultsPage::OkChosen, this, [this] {
        m_wizard->SetNavigationVisible(true);
        ShowPage(WizardPage::TimerMenu);
    });
}

void MainWindow::AppendTimerLog(const std::string& line)
{
    m_pages.TimerMenu->AppendLine(line);
}

void MainWindow::StartTimer()
{
    TimerMenuPage& page = *m_pages.TimerMenu;
    // Stored at once, so that the next task and the next start of the program offer it again.
    m_program.Config.Set<long long>(Setting::TimerInterval, page.Interval());
    page.SetTimerRunning(true);
    m_verifyTimer->Start(page.Interval());
    m_wizard->Update();
}

void MainWindow::StopTimer()
{
    m_verifyTimer->Stop();
    m_pages.TimerMenu->SetTimerRunning(false);
    m_wizard->SetNavigationVisible(true);
    m_wizard->Update();
}

void MainWindow::ViewTimerStatistic()
{
    // The counts stay as the last run left them on the Task Complete page; its Ok leads back.
    // A running timer starts its interval anew.
    const bool running = m_verifyTimer->Started();
    if (running) m_verifyTimer->Stop();
    ShowPage(WizardPage::Summary);
    if (running) m_verifyTimer->Start(m_pages.TimerMenu->Interval());
    m_wizard->Update();
}

void MainWindow::RunTimedVerify()
{
    TimerMenuPage& page = *m_pages.TimerMenu;
    AppendTimerLog(m_program.Messages.Text(Msg::TimerTaskExecuting));
    ClearLastRun();
    JobFlags& flags = m_program.Run.Flags;
    flags.QuickVerifyMode = page.QuickVerify();
    flags.Unattended = true;
    m_program.Log.SetProblemSink(&page);
    // The trees may have changed since the last run: they are scanned afresh.
    ShowPage(WizardPage::MultiSelection);
    m_pages.MultiSelection->Rescan();
    // Folders that cannot be read or entered are passed by; each is logged.
    PermissionStatusTexts texts;
    LoadPermissionStatusTexts(m_program.Lang, texts);
    JobFlags verifying;
    verifying.Kind = JobKind::Verify;
    for (const PermissionProblemRow& row : ListPermissionProblems(m_multiTree, verifying, texts))
        m_program.Log.WriteUnattendedProblem(row.Status + " : " + row.Name, "");
    JobResult result;
    RunJob([this, &result] {
        result = m_engine->Run(ToolsRequest{.Tree = &m_multiTree, .Task = ToolsTask::Verify, .Create = {}});
    });
    m_program.Log.SetProblemSink(nullptr);
    flags.Unattended = false;
    flags.CancelRequested = false;
    m_pages.TimerResults->ShowCopyOf(*m_jobView->ResultTree());
    ShowPage(WizardPage::TimerMenu);
    AppendTimerLog(TimerRunEndLine(m_program.Messages, result.End == JobEnd::Stopped));
}
