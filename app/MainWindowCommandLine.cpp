// The program's command line: "-Debug" shows the Debug menu; a checksum file named first is
// opened for verifying, as a file manager starts the program with it.

#include "MainWindow.h"

#include "ui_MainWindow.h"

void MainWindow::HandleCommandLine()
{
    if (m_arguments.isEmpty()) return;
    const QString debug = QStringLiteral("-Debug");
    m_debugMode = m_arguments.first() == debug || (m_arguments.size() > 1 && m_arguments.at(1) == debug);
    m_ui->MenuItemDebug->menuAction()->setVisible(m_debugMode);
    if (m_arguments.first() == debug) return;
}
