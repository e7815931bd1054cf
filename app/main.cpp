/*
 * Starts the Qt application and names it. It then builds the UI host, the program state, and the
 * main window, which gets the command-line arguments after the program name. Finally it wires the
 * host to the window and runs the event loop.
 */
#include "shell/MainWindow.h"
#include "shell/ProgramIcon.h"
#include "shell/QtUiHost.h"
#include "program/Program.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quorvane"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quorvane"));
    // Ties the windows to the installed launcher, whose name and icon the desktop then shows.
    QApplication::setDesktopFileName(QStringLiteral("quorvane"));
    QApplication::setWindowIcon(ProgramIcon());

    QtUiHost host;
    Program program(host);
    MainWindow form(program, QApplication::arguments().mid(1));
    host.SetParentWindow(&form);
    host.SetLanguage(&program.Lang);
    host.SetDebugInfoWindow([&form] { form.ShowDebugWindow(true); });
    // The host gets the icon sets only once the window reports that its startup has finished.
    QObject::connect(&form, &MainWindow::StartupFinished, [&] { host.SetIcons(form.Icons.get()); });
    form.show();
    return QApplication::exec();
}
