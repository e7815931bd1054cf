// The program's command line: "-Debug" shows the Debug menu; a checksum file named first is
// opened for verifying, as a file manager starts the program with it (by its extension, or by the
// name the tree layout gives its file, which the installed file types hand over too).

#include "shell/MainWindow.h"

#include "overview/FileOverview.h"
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
    m_commandLineMode = true;

    m_overview->LoadChecksumFileForVerify(name);
    const ChecksumList& checksums = m_program.Run.Checksums;
    if (checksums.IOResult != 0) {
        hide();
        m_program.Host.ShowError("Error #" + std::to_string(checksums.IOResult) + " " +
                                 SystemErrorText(checksums.IOResult) + "\r\n" + checksums.IOMessage + "\r\n" +
                                 checksums.IONote);
        EndProgram(m_program.Host, 0);
    }
    // The layout page passes a verify task on to the File Overview, which shows the entries.
    ShowPage(WizardPage::ChecksumType);
    if (checksums.MissingFiles && m_overview->ShowMissingFiles(true) != MissingFilesAnswer::Ok)
        EndProgram(m_program.Host, 0);
    m_ui->ButtonNext->setEnabled(true);
    m_ui->ButtonPrev->setEnabled(false);
    ShowPage(WizardPage::AfterFileOverview);
}
