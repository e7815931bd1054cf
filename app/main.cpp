#include "MainWindow.h"
#include "QtUiHost.h"
#include "program/Program.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quorvane"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quorvane"));

    QtUiHost host;
    Program program(host);
    MainWindow form(program, QApplication::arguments().mid(1));
    host.SetParentWindow(&form);
    host.SetLanguage(&program.Lang);
    QObject::connect(&form, &MainWindow::StartupFinished, [&] { host.SetIcons(form.Icons.get()); });
    form.show();
    return QApplication::exec();
}
