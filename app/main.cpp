#include "QtUiHost.h"
#include "TForm1.h"
#include "program/Program.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quorvane"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quorvane"));

    QtUiHost host;
    Program program(host);
    TForm1 form(program);
    host.SetParentWindow(&form);
    host.SetLanguage(&program.Lang);
    QObject::connect(&form, &TForm1::StartupFinished, [&] { host.SetIcons(form.Icons.get()); });
    form.show();
    return QApplication::exec();
}
