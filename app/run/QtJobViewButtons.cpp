// The buttons of the job's pages. A running job processes events between blocks and while it
// waits; each button only sets the request or decision that the job reads next.

#include "run/QtJobView.h"
#include "dialogs/RememberedFolder.h"

#include "dialogs/QuestionBox.h"
#include "wizard/WizardPages.h"
#include "jobs/JobButtons.h"
#include "program/Program.h"
#include "reports/ReportText.h"
#include "run/ResultListModel.h"
#include "run/ResultRowsText.h"

#include <QFileDialog>

// Runs once for the pages' buttons. Each handler either sets a request or decision on the shared
// RunState through a Press function, which the waiting job reads at its next poll, or acts on the
// result views directly. The lambdas hold `run` by reference to m_program.Run, so the program must
// outlive these connections, which Qt ends when this object goes.
void QtJobView::ConnectButtons()
{
    RunState& run = m_program.Run;
    ProgressPage* progress = m_pages.Progress;
    connect(progress, &ProgressPage::StopChosen, this, [this] { ScanCancelClicked(); });
    connect(progress, &ProgressPage::SkipFileChosen, this, [&run] { PressSkipFile(run); });
    connect(progress, &ProgressPage::RetryChosen, this, [&run] { PressIOErrorRetry(run); });
    // The scan buttons are turned back on before the ignore decision is set, so the page is ready
    // again once the job moves past the error.
    connect(progress, &ProgressPage::IgnoreChosen, this, [this, &run] {
        SetScanButtonsEnabled(true);
        PressIOErrorIgnore(run);
    });
    connect(progress, &ProgressPage::CancelChosen, this, [&run] { PressIOErrorCancel(run); });
    connect(progress, &ProgressPage::DeleteChosen, this, [&run] { PressDeleteFileYes(run); });
    connect(progress, &ProgressPage::KeepChosen, this, [&run] { PressDeleteFileNo(run); });
    // Only the setting is written here; nothing in this handler switches the shown view itself.
    connect(progress, &ProgressPage::ResultsAsTreeChosen, this,
            [this](bool tree) { m_program.Config.Set<bool>(Setting::FileOverviewAsTree, tree); });
    // The three copy items share SelectedRows, so the lines follow the order of the view shown,
    // whether tree or list.
    connect(progress, &ProgressPage::CopyRowsChosen, this,
            [this] { CopyToClipboard(RowsAsText(*m_list, SelectedRows())); });
    connect(progress, &ProgressPage::CopyChecksumChosen, this,
            [this] { CopyToClipboard(ChecksumsAsText(*m_list, SelectedRows())); });
    connect(progress, &ProgressPage::CopyPathChosen, this,
            [this] { CopyToClipboard(PathsAsText(*m_list, SelectedRows())); });
    connect(progress, &ProgressPage::OpenFolderChosen, this, &QtJobView::OpenContainingFolder);
    connect(progress, &ProgressPage::NextProblemChosen, this, &QtJobView::SelectNextProblem);

    FileExistsPage* exists = m_pages.FileExists;
    connect(exists, &FileExistsPage::ReplaceChosen, this, [this] { PressReplaceFile(m_program); });
    // Keeping the existing file brings the navigation buttons back before the job is told the
    // replace is cancelled.
    connect(exists, &FileExistsPage::KeepChosen, this, [this, &run] {
        SetNavigationVisible(true);
        PressReplaceFileCancel(run);
    });
    connect(exists, &FileExistsPage::StopChosen, this, [&run] { PressReplaceFileStop(run); });

    // The Done and Ok presses are passed on as this view's own signals, leaving what comes next to
    // whoever owns the view.
    connect(m_pages.Summary, &SummaryPage::Done, this, &QtJobView::TaskCompleteOk);
    connect(m_pages.MissingFiles, &MissingFilesPage::OkPressed, this, &QtJobView::MissingFilesOk);
    connect(m_pages.MissingFiles, &MissingFilesPage::SavePressed, this, [this] { SaveMissingFilesWithDialog(); });
    connect(m_pages.Summary, &SummaryPage::SaveReportPressed, this, &QtJobView::SaveReportWithDialog);
    connect(m_pages.Summary, &SummaryPage::ShowProblemsPressed, this, &QtJobView::ShowProblems);
    connect(m_pages.MissingFiles, &MissingFilesPage::SaveReportPressed, this, &QtJobView::SaveReportWithDialog);
}

void QtJobView::ScanCancelClicked()
{
    // The question is modal: the job waits inside this click until it is answered.
    if (m_program.Config.Get<bool>(Setting::ConfirmCancel)) {
        const MessageTexts& texts = m_program.Messages;
        const QuestionAnswer answer =
            AskYesNo(Window(), QMessageBox::Question, QString::fromStdString(texts.Text(Msg::MessageDlgType_Confirm)),
                     QString::fromStdString(texts.Text(Msg::MsgScanCancel)), texts);
        // Any answer but Yes, closing the box included, returns with no cancel request, and the
        // job goes on; with the setting off the cancel is requested at once.
        if (answer != QuestionAnswer::Yes) return;
    }
    ::PressScanCancel(m_program.Run);
}

void QtJobView::SaveMissingFilesWithDialog()
{
    QFileDialog dialog(Window());
    dialog.setObjectName(QStringLiteral("CustomSaveDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    // An empty list means no file was chosen, and nothing is written. The missing-files list and
    // the report share the RecentReportFolder setting.
    const QStringList chosen = ChooseAtRememberedFolder(dialog, m_program.Config, Setting::RecentReportFolder);
    if (chosen.isEmpty()) return;
    const QString path = chosen.constFirst();
    // SaveMissingFilesList gives no reason for a failure, so only the error caption and the path
    // are shown.
    if (!SaveMissingFilesList(path))
        m_program.Host.ShowError(m_program.Messages.Text(Msg::Errors_Error) + " : " + path.toStdString());
}

void QtJobView::SaveReportWithDialog()
{
    QFileDialog dialog(Window());
    dialog.setObjectName(QStringLiteral("ReportSaveDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({QStringLiteral("CSV (*.csv)"), QStringLiteral("JSON (*.json)")});
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    // Switching the filter switches the default suffix, so a name typed without an extension gets
    // the chosen format's. A filter whose text contains "json" means JSON; any other means CSV.
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
        dialog.setDefaultSuffix(filter.contains(QLatin1String("json")) ? QStringLiteral("json")
                                                                       : QStringLiteral("csv"));
    });
    const QStringList chosen = ChooseAtRememberedFolder(dialog, m_program.Config, Setting::RecentReportFolder);
    if (chosen.isEmpty()) return;
    QString path = chosen.constFirst();
    // A name of another kind gets the extension of the chosen format.
    if (!ReportFormatOf(path.toStdString())) path += QLatin1Char('.') + dialog.defaultSuffix();
    // SaveReport's optional holds the system's text only on failure; that text goes on its own
    // line under the caption and path.
    if (const std::optional<std::string> error = SaveReport(path))
        m_program.Host.ShowError(m_program.Messages.Text(Msg::Errors_Error) + " : " + path.toStdString() + "\r\n" +
                                 *error);
}
