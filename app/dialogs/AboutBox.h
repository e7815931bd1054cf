#pragma once

#include <QDialog>

class QLabel;

// The about box: the program's version, as the command-line program prints it, and the system it
// runs on.
class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent = nullptr);

    QLabel* LabelProgVersion;
    QLabel* LabelOSVersion;
    QLabel* LabelLinuxDesktop;
};

// The running system and processor, as "(Linux x86_64)".
QString PlatformText();
// The desktop the program runs in (XDG_CURRENT_DESKTOP); empty when none is named.
QString DesktopText();
