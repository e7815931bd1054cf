/*
 * Builds the fixed-size about box: the program icon on the left and, beside it, the version, a
 * one-line description, the system text from PlatformText and the desktop from DesktopText when
 * one is named. The labels kept as members stay reachable after construction. Ok accepts the
 * dialog.
 */
#include "dialogs/AboutBox.h"

#include "shell/ProgramIcon.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <sys/utsname.h>

QString PlatformText()
{
    // Zero-initialised so that the struct starts with empty fields; a failing uname returns a
    // fixed fallback instead of reading it.
    utsname system{};
    if (::uname(&system) != 0) return QStringLiteral("(Linux)");
    // For example, sysname "Linux" and machine "x86_64" give "(Linux x86_64)".
    return QStringLiteral("(%1 %2)").arg(QString::fromLocal8Bit(system.sysname),
                                         QString::fromLocal8Bit(system.machine));
}

QString DesktopText()
{
    // The variable may name several desktops separated by colons: "GNOME:Unity" becomes "GNOME,
    // Unity". An unset variable gives an empty string.
    return qEnvironmentVariable("XDG_CURRENT_DESKTOP").replace(QLatin1Char(':'), QStringLiteral(", "));
}

AboutBox::AboutBox(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(QStringLiteral("About"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    auto* picture = new QLabel(this);
    picture->setPixmap(ProgramIcon().pixmap(64, 64));
    picture->setAlignment(Qt::AlignTop);
    auto* name = new QLabel(QStringLiteral("Quorvane\nVersion :"), this);
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);
    LabelProgVersion = new QLabel(QStringLiteral(QUORVANE_VERSION), this);
    LabelProgVersion->setObjectName(QStringLiteral("LabelProgVersion"));
    LabelProgVersion->setAlignment(Qt::AlignBottom);
    auto* label2 = new QLabel(QStringLiteral("a Program to verify and create SFV /MD5 checksums "), this);
    label2->setObjectName(QStringLiteral("Label2"));
    LabelOSVersion = new QLabel(PlatformText(), this);
    LabelOSVersion->setObjectName(QStringLiteral("LabelOSVersion"));
    const QString desktop = DesktopText();
    LabelLinuxDesktop = new QLabel(QStringLiteral("Desktop : ") + desktop, this);
    LabelLinuxDesktop->setObjectName(QStringLiteral("LabelLinuxDesktop"));
    // Hidden when no desktop is named, so a bare "Desktop : " line never shows.
    LabelLinuxDesktop->setVisible(!desktop.isEmpty());
    auto* ok = new QPushButton(QStringLiteral("&Ok"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* version = new QHBoxLayout;
    version->addWidget(name);
    version->addWidget(LabelProgVersion);
    version->addStretch();
    auto* texts = new QVBoxLayout;
    texts->addLayout(version);
    texts->addWidget(label2);
    texts->addWidget(LabelOSVersion);
    texts->addWidget(LabelLinuxDesktop);
    texts->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(picture);
    top->addLayout(texts);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    // SetFixedSize sizes the dialog to the layout's size hint and keeps it from being resized, in
    // line with the fixed-size window hint set above.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
