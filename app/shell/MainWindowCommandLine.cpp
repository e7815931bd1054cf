// The program's command line: "-Debug" shows the Debug menu; a checksum file named first is
// opened for verifying, as a file manager starts the program with it (by its extension, or by the
// name the tree layout gives its file, which the installed file types hand over too).

#include "shell/MainWindow.h"

#include "dialogs/MessageLogWindow.h"
#include "overview/FileOverview.h"
#include "wizard/Wizard.h"
#include "base/Text.h"
#include "files/FileInfo.h"
#include "files/FileKind.h"
#include "files/PathHelpers.h"
#include "platform/SystemErrorText.h"
#include "program/Program.h"
#include "scanning/ChecksumFileExclusion.h"
#include "ui_MainWindow.h"

void MainWindow::HandleCommandLine()
{
    if (m_arguments.isEmpty()) return;
    const QString debug = QStringLiteral("-Debug");
    m_debugMode = m_arguments.first() == debug || (m_arguments.size() > 1 && m_arguments.at(1) == debug);
    m_ui->MenuItemDebug->menuAction()->setVisible(m_debugMode);
    LogWindow->SetDebugMode(m_debugMode);
    if (m_arguments.first() == debug) return;

    const std::string argument = m_arguments.first().toStdString();
    if (!GetFileInfo(m_program.Config, argument).Exists) {
        m_program.Host.ShowError("Sorry could not find requested file !\r\n" + argument);
        EndProgram(m_program.Host, 0);
    }
    const std::string name(WithoutFileScheme(argument));
    const bool treeLayoutFile = ToLowerAscii(FileNameOf(name)) == kMd5TreeDefaultFileName;
    // Any other file starts the wizard as usual.
    if (IsChecksumFileName(FileNameOf(name)) || treeLayoutFile) OpenCommandLineFile(QString::fromStdString(name));
}

void MainWindow::OpenCommandLineFile(const QString& name)
{
    PrepareNewTask();
    JobFlags& flags = m_program.Run.Flags;
    flags.Kind = JobKind::Verify;
    flags.MultiMode = false;
    flags.ShowHiddenEntries = false;
    m_overview->UpdateItemCount();
    m_wizard->SetCommandLineRun(true);

    m_overview->LoadChecksumFileForVerify(name);
    const ChecksumList& checksums = m_program.Run.Checksums;
    if (checksums.LastError) {
        hide();
        const FileError& error = *checksums.LastError;
        const int number = FileErrorNumber(error);
        m_program.Host.ShowError("Error #" + std::to_string(number) + " " + SystemErrorText(number) + "\r\n" +
                                 error.Message + "\r\n" + error.Note);
        EndProgram(m_program.Host, 0);
    }
    // The layout page passes a verify task on to the File Overview, which shows the entries.
    ShowPage(WizardPage::ChecksumType);
    if (checksums.MissingFiles && m_overview->ShowMissingFiles(true) != MissingFilesAnswer::Ok)
        EndProgram(m_program.Host, 0);
    ShowPage(WizardPage::AfterFileOverview);
}
