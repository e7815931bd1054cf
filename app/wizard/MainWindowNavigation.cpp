// What entering each page does, and where the routes lead from it. Next and Previous only move
// one page on or back; RouteOnEntry says where a router page, or a page the task skips, sends
// them on.

#include "shell/MainWindow.h"

#include "overview/FileOverview.h"
#include "shell/FilterButtonTexts.h"
#include "icons/IconSets.h"
#include "shell/MainWindowTexts.h"
#include "run/QtJobView.h"
#include "wizard/Wizard.h"
#include "wizard/WizardPages.h"
#include "wizard/WizardRoutes.h"
#include "checksumfile/ChecksumFileReader.h"
#include "checksumfile/ChecksumLayout.h"
#include "scanning/ChecksumFileExclusion.h"
#include "jobs/JobEngine.h"
#include "program/Program.h"
#include "program/TaskReset.h"
#include "ui_MainWindow.h"

#include <QAbstractButton>
#include <QProgressBar>
#include <QRadioButton>
#include <QSpinBox>

// Collects what the routes depend on: the verify and tools choices made on their pages, and the
// run's import and multi-mode flags.
WizardState MainWindow::RouteState() const
{
    const JobFlags& flags = m_program.Run.Flags;
    return {.VerifyTask = m_pages.VerifyTaskChosen(),
            .ImportMode = flags.ImportMode,
            .ToolsMode = flags.MultiMode,
            .Tools = m_pages.ToolsTaskChosen()};
}

// Entry runs before the route, so a page that sends the user on has still done its entry work. The
// buttons are worked out again before any job starts or another page is shown.
void MainWindow::PageChanged(WizardPage page)
{
    const Route route = RouteOnEntry(page, RouteState());
    // A page the route only passes through gets stays false, which lets several entries skip
    // set-up that matters only when the page is really shown.
    EnterPage(page, route.Kind == RouteKind::Stay);
    m_wizard->Update();
    switch (route.Kind) {
    case RouteKind::Stay: break;
    case RouteKind::Go: ShowPage(route.Page); break;
    case RouteKind::RunFilesJob: RunJob([this] { m_engine->RunSingleJob(); }); break;
    case RouteKind::RunCreateJob: {
        // The request is taken once here and copied into the job, and the new checksum file is
        // left out of the overview before the job runs.
        const CreateRequest request = m_overview->CreateRequestChosen();
        m_overview->LeaveOutNewChecksumFile(request);
        RunJob([this, request] { m_engine->Run(request); });
        break;
    }
    case RouteKind::RunToolsJob: RunToolsJob(); break;
    }
}

void MainWindow::EnterPage(WizardPage page, bool stays)
{
    RunState& run = m_program.Run;
    JobFlags& flags = run.Flags;
    switch (page) {
    case WizardPage::Start:
        StopTimer();
        PrepareNewTask();
        ResetTaskState();
        break;
    case WizardPage::ChecksumType:
        m_overview->UpdateItemCount();
        // The item count is updated even when the route passes through; the layout choices are
        // offered only when the page stays.
        if (!stays) break;
        m_pages.ChecksumType->OfferLayouts(m_program.Config.Get<bool>(Setting::OfferMd5Layout2),
                                           m_program.Config.Get<bool>(Setting::OfferMd5Layout3),
                                           m_program.Config.Get<bool>(Setting::OfferMd5Layout4));
        break;
    case WizardPage::AfterFileOverview: m_overview->SetDropsAccepted(false); break;
    case WizardPage::BeforeFileOverview:
        // Coming back from an import, the folder is read again for creating, and the import flag
        // is dropped so that it does not carry into the pages that follow.
        if (flags.ImportMode) {
            m_overview->ReloadDirectoryForCreate();
            flags.ImportMode = false;
        }
        break;
    case WizardPage::FileOverview:
        m_ui->SubMenuItemTools->setEnabled(false);
        m_overview->Enter();
        break;
    case WizardPage::FileName:
        m_pages.FileName->SetImport(flags.ImportMode);
        if (!stays) break;
        // The main window's icons are set again only for a create task, and only when the page is
        // really shown.
        if (Icons && !flags.ImportMode) ApplyMainWindowIcons(*this, Icons->CurrentIconList());
        m_overview->EnterFileNamePage();
        break;
    case WizardPage::FileExists:
        if (Icons) ApplyMainWindowIcons(*this, Icons->CurrentIconList());
        // Next goes out of sight: the keys stay with the answer that keeps the file.
        m_pages.FileExists->FocusKeep();
        break;
    case WizardPage::Progress: m_jobView->EnterProgressPage(); break;
    case WizardPage::MissingFiles: m_jobView->EnterMissingFilesPage(); break;
    // Like the start page, the tools menu stops any timer and clears the last task, since both
    // begin a new one.
    case WizardPage::ToolsMenu:
        StopTimer();
        PrepareNewTask();
        ResetTaskState();
        break;
    case WizardPage::MultiSelection:
        flags.MultiMode = true;
        m_pages.MultiSelection->Enter(m_pages.ToolsTaskChosen());
        break;
    case WizardPage::MultiCreate:
        if (!stays) break;
        m_pages.MultiCreate->Enter(m_pages.MultiSelection->RootFolders().value(0),
                                   static_cast<int>(m_pages.MultiSelection->RootFolders().size()));
        break;
    case WizardPage::AfterMultiSelection:
        if (m_pages.ToolsTaskChosen() != ToolsTask::TimerVerify) break;
        // The timer task begins: an empty log, and the verify option of the settings.
        m_pages.TimerMenu->Clear();
        m_pages.TimerMenu->SetQuickVerify(m_program.Config.Get<bool>(Setting::QuickVerify));
        break;
    case WizardPage::BeforeTimerMenu:
        // Previous from the timer page leaves the timer task.
        flags.TimerMenuActive = false;
        break;
    // The quick-verify choice is taken from the options page as the verify is about to start.
    case WizardPage::StartVerify: flags.QuickVerifyMode = m_pages.VerifyOptions->QuickVerify(); break;
    case WizardPage::TimerMenu: flags.TimerMenuActive = true; break;
    default: break;
    }
}

void MainWindow::RunToolsJob()
{
    ToolsRequest request;
    request.Tree = &m_multiTree;
    request.Task = m_pages.ToolsTaskChosen();
    if (request.Task == ToolsTask::Create) request.Create = m_pages.MultiCreate->Choices();
    // The request, holding a pointer to m_multiTree, is copied into the job.
    RunJob([this, request] {
        // A selection that is empty starts nothing: back to where it is made.
        if (m_engine->Run(request).Reason == JobNotStartedReason::NothingSelected) ShowPage(WizardPage::MultiSelection);
    });
}

void MainWindow::PrepareNewTask()
{
    // The custom icon set is loaded before CurrentIconList is handed to the overview, job view and
    // selection page below.
    if (Icons) Icons->LoadCustomIconSet();
    RunState& run = m_program.Run;
    run.Checksums.HasComment = false;
    m_ui->SubMenuItemTools->setEnabled(true);
    m_overview->Clear();
    m_pages.MultiSelection->Clear();
    ClearLastRun();
    // Settings are read again for each new task, so changes made since the last task take effect
    // here.
    run.Flags.ShowHiddenEntries = m_program.Config.Get<bool>(Setting::ShowHiddenFiles);
    if (Icons) {
        m_overview->SetImages(&Icons->CurrentIconList());
        m_jobView->SetImages(&Icons->CurrentIconList());
        m_pages.MultiSelection->SetImages(&Icons->CurrentIconList());
    }
    m_wizard->SetNavigationVisible(true);
    ApplyFilterButtonTexts(*this, m_program);
    m_pages.FileName->Reset();
    m_jobView->SetProgressBarStyle(m_program.Config.Get<bool>(Setting::ProgressBarOff));
    // The options page takes the run's flag rather than the setting, and StartVerify sets that
    // flag from this page again.
    m_pages.VerifyOptions->SetQuickVerify(run.Flags.QuickVerifyMode);
    m_pages.TimerMenu->SetInterval(static_cast<int>(m_program.Config.Get<long long>(Setting::TimerInterval)));
}

void MainWindow::ClearLastRun()
{
    m_jobView->Clear();
    ResetChecksumList(m_program.Run.Checksums);
    m_engine->ProcessedChecksumFiles.clear();
    ResetRunCounters();
}

void MainWindow::ResetTaskState()
{
    ::ResetTaskState(m_program);
    m_overview->SetDropsAccepted(false);
    m_jobView->ClearBadFiles();
}

void MainWindow::ResetRunCounters()
{
    ::ResetRunCounters(m_program.Run);
}
