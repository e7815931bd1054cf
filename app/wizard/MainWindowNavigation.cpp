// The wizard's routes: what entering each page does. Next and Previous only move one page on
// or back; router pages send them on to the page the task walks next.

#include "shell/MainWindow.h"

#include "overview/FileOverview.h"
#include "shell/FilterButtonTexts.h"
#include "icons/IconSets.h"
#include "shell/MainWindowTexts.h"
#include "run/QtJobView.h"
#include "wizard/WizardPages.h"
#include "checksumfile/ChecksumFileReader.h"
#include "jobs/JobEngine.h"
#include "program/Program.h"
#include "program/TaskReset.h"
#include "ui_MainWindow.h"

#include <QAbstractButton>
#include <QProgressBar>
#include <QRadioButton>
#include <QSpinBox>

namespace {

// The tools task chosen on the Tools menu page.
enum class ToolsTask { Verify = 0, Create = 1, TimerVerify = 2, MissingFiles = 3 };

} // namespace

bool MainWindow::VerifyTaskChosen() const
{
    return m_pages.Start.RadioGroupSelectTask_Item0->isChecked();
}

void MainWindow::PageChanged(int index)
{
    RunState& run = m_program.Run;
    JobFlags& flags = run.Flags;
    QPushButton* next = m_ui->ButtonNext;
    QPushButton* previous = m_ui->ButtonPrev;
    switch (static_cast<WizardPage>(index)) {
    case WizardPage::Start:
        PrepareNewTask();
        ResetTaskState();
        next->setEnabled(true);
        previous->setEnabled(false);
        break;
    case WizardPage::ChecksumType:
        previous->setEnabled(true);
        m_overview->UpdateItemCount();
        next->setEnabled(true);
        if (VerifyTaskChosen()) {
            ShowPage(WizardPage::FileOverview);
            break;
        }
        for (auto [name, offered] : {std::pair{"RadioMD5V2", m_program.Config.Get<bool>(Setting::OfferMd5Layout2)},
                                     std::pair{"RadioMD5V3", m_program.Config.Get<bool>(Setting::OfferMd5Layout3)},
                                     std::pair{"RadioMD5V4", m_program.Config.Get<bool>(Setting::OfferMd5Layout4)}}) {
            if (auto* radio = findChild<QRadioButton*>(QString::fromLatin1(name))) radio->setEnabled(offered);
        }
        break;
    case WizardPage::AfterFileOverview:
        m_overview->SetDropsAccepted(false);
        if (VerifyTaskChosen()) ShowPage(WizardPage::VerifyOptions);
        else if (flags.ImportMode) RunJob([this] { m_engine->RunSingleJob(); });
        else ShowPage(WizardPage::FileOverview);
        break;
    case WizardPage::BeforeFileOverview:
        if (flags.ImportMode) {
            m_overview->ReloadDirectoryForCreate();
            flags.ImportMode = false;
        }
        ShowPage(VerifyTaskChosen() ? WizardPage::Start : WizardPage::ChecksumType);
        next->setEnabled(true);
        break;
    case WizardPage::FileOverview: m_overview->Enter(); break;
    case WizardPage::FileName:
        if (auto* custom = findChild<QWidget*>(QStringLiteral("GroupBoxCustomFileName")))
            custom->setEnabled(!flags.ImportMode);
        if (VerifyTaskChosen()) {
            ShowPage(WizardPage::VerifyOptions);
            break;
        }
        if (Icons && !flags.ImportMode) ApplyMainWindowIcons(*this, Icons->CurrentIconList());
        m_overview->EnterFileNamePage();
        break;
    case WizardPage::StartCreate:
        m_overview->FillCreateChoices(m_engine->Choices);
        m_overview->LeaveOutNewChecksumFile(m_engine->Choices);
        RunJob([this] { m_engine->StartCreateJob(); });
        break;
    case WizardPage::FileExists:
        if (Icons) ApplyMainWindowIcons(*this, Icons->CurrentIconList());
        // Next goes out of sight: the keys stay with the answer that keeps the file.
        m_pages.FileExists.BitBtnReplaceFileCancel->setFocus();
        break;
    case WizardPage::Progress: m_jobView->EnterProgressPage(); break;
    case WizardPage::Summary:
        next->setEnabled(false);
        previous->setEnabled(true);
        break;
    case WizardPage::MissingFiles:
        m_jobView->EnterMissingFilesPage();
        next->setEnabled(false);
        previous->setEnabled(false);
        break;
    case WizardPage::Unused13:
        next->setEnabled(false);
        previous->setEnabled(false);
        break;
    case WizardPage::BackToStart: ShowPage(WizardPage::Start); break;
    case WizardPage::ToolsMenu:
        PrepareNewTask();
        ResetTaskState();
        next->setEnabled(true);
        previous->setEnabled(true);
        break;
    case WizardPage::MultiSelection:
        flags.MultiMode = true;
        // Nothing chosen, nothing to run.
        next->setEnabled(!m_multiTree.Empty());
        previous->setEnabled(true);
        break;
    case WizardPage::AfterMultiSelection: {
        int task = 0;
        for (int item = 0; item < 4; ++item) {
            auto* radio = findChild<QRadioButton*>(QStringLiteral("RadioGroupMultiSelectTask_Item%1").arg(item));
            if (radio && radio->isChecked()) task = item;
        }
        m_engine->Choices.MultiSelectTask = task;
        switch (static_cast<ToolsTask>(task)) {
        case ToolsTask::Verify: ShowPage(WizardPage::VerifyOptions); break;
        case ToolsTask::Create: ShowPage(WizardPage::MultiCreate); break;
        case ToolsTask::TimerVerify: ShowPage(WizardPage::TimerMenu); break;
        case ToolsTask::MissingFiles: RunToolsJob(); break;
        }
        break;
    }
    case WizardPage::BeforeMultiCreate:
    case WizardPage::AfterMultiCreate: ShowPage(WizardPage::MultiSelection); break;
    case WizardPage::BeforeTimerMenu:
        // Previous from the timer page leaves the timer task.
        flags.TimerMenuActive = false;
        ShowPage(WizardPage::MultiSelection);
        break;
    case WizardPage::StartMultiRun:
        previous->setEnabled(false);
        RunToolsJob();
        break;
    case WizardPage::Preparations:
        next->setEnabled(false);
        previous->setEnabled(false);
        break;
    case WizardPage::BeforeVerifyOptions:
        ShowPage(flags.MultiMode ? WizardPage::MultiSelection : WizardPage::FileOverview);
        break;
    case WizardPage::StartVerify:
        flags.QuickVerifyMode = m_pages.VerifyOptions.RadioGroupVerifyOption_Item0->isChecked();
        if (flags.MultiMode) RunToolsJob();
        else RunJob([this] { m_engine->RunSingleJob(); });
        break;
    case WizardPage::TimerMenu:
        next->setEnabled(false);
        flags.TimerMenuActive = true;
        break;
    default: break;
    }
}

void MainWindow::RunToolsJob()
{
    RunJob([this] {
        // A selection that is empty starts nothing: back to where it is made.
        if (m_engine->RunMultiJob(m_multiTree).Reason == JobNotStartedReason::NothingSelected)
            ShowPage(WizardPage::MultiSelection);
    });
}

void MainWindow::PrepareNewTask()
{
    if (Icons) Icons->LoadCustomIconSet();
    RunState& run = m_program.Run;
    run.Checksums.HasComment = false;
    m_ui->SubMenuItemTools->setEnabled(true);
    m_overview->Clear();
    m_jobView->Clear();
    m_multiTree.Clear();
    ResetChecksumList(run.Checksums);
    run.Flags.ShowHiddenEntries = m_program.Config.Get<bool>(Setting::ShowHiddenFiles);
    if (Icons) {
        m_overview->SetImages(&Icons->CurrentIconList());
        m_jobView->SetImages(&Icons->CurrentIconList());
    }
    m_engine->ProcessedChecksumFiles.clear();
    m_ui->ButtonPrev->setVisible(true);
    m_ui->ButtonNext->setVisible(true);
    ApplyFilterButtonTexts(*this, m_program);
    if (auto* automatic = findChild<QRadioButton*>(QStringLiteral("RadioGroupSelectFilename_Item0")))
        automatic->setChecked(true);
    m_jobView->SetProgressBarStyle(m_program.Config.Get<bool>(Setting::ProgressBarOff));
    (run.Flags.QuickVerifyMode ? m_pages.VerifyOptions.RadioGroupVerifyOption_Item0
                               : m_pages.VerifyOptions.RadioGroupVerifyOption_Item1)
        ->setChecked(true);
    if (auto* interval = findChild<QSpinBox*>(QStringLiteral("SpinEditTimerInterval")))
        interval->setValue(static_cast<int>(m_program.Config.Get<long long>(Setting::TimerInterval)));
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
