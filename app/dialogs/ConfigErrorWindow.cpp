/*
 * Shows the file, section and ident where a configuration or language lookup failed, with Ok and
 * Retry buttons. The caller constructs it, passes the failing entry to SetReport, runs it, and
 * turns the run's result code into a ConfigErrorAnswer with Answer. Each button ends the dialog
 * with its own code from the Result enum.
 */
#include "dialogs/ConfigErrorWindow.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

ConfigErrorWindow::ConfigErrorWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    setWindowTitle(QStringLiteral("Error"));
    // The window has a fixed size, so long file names wrap in their label instead of widening it.
    setFixedSize(369, 276);

    Picture = new QLabel(this);
    Picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(32, 32));
    Picture->setFixedSize(32, 32);
    MessageLabel = new QLabel(
        QStringLiteral("The requested entry was not found.\nPlease check if it is present in the file."), this);
    MessageLabel->setWordWrap(true);
    FileNameCaption = new QLabel(QStringLiteral("Filename:"), this);
    LabelFileName = new QLabel(this);
    LabelFileName->setWordWrap(true);
    // The file name can be selected with the mouse, for example to copy it.
    LabelFileName->setTextInteractionFlags(Qt::TextSelectableByMouse);

    RequestedBox = new QGroupBox(QStringLiteral("Requested was :"), this);
    SectionCaption = new QLabel(QStringLiteral("Section :"), RequestedBox);
    LabelSection = new QLabel(RequestedBox);
    IdentCaption = new QLabel(QStringLiteral("Ident:"), RequestedBox);
    LabelIdent = new QLabel(RequestedBox);
    auto* requested = new QGridLayout(RequestedBox);
    requested->addWidget(SectionCaption, 0, 0);
    requested->addWidget(LabelSection, 0, 1);
    requested->addWidget(IdentCaption, 1, 0);
    requested->addWidget(LabelIdent, 1, 1);
    requested->setColumnStretch(1, 1);

    OkButton = new QPushButton(QStringLiteral("&Ok"), this);
    RetryButton = new QPushButton(QStringLiteral("Retry"), this);
    OkButton->setDefault(true);
    // done() makes exec() return these codes, and Answer maps them back. They differ from
    // QDialog's Rejected (0), which closing the window produces.
    connect(OkButton, &QPushButton::clicked, this, [this] { done(ResultOk); });
    connect(RetryButton, &QPushButton::clicked, this, [this] { done(ResultRetry); });

    auto* top = new QHBoxLayout;
    top->addWidget(Picture, 0, Qt::AlignTop);
    top->addWidget(MessageLabel, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OkButton);
    buttons->addWidget(RetryButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(FileNameCaption);
    layout->addWidget(LabelFileName);
    layout->addWidget(RequestedBox);
    layout->addStretch();
    layout->addLayout(buttons);
    OkButton->setFocus();
}

// Overwrites all three labels, reading the std::string fields as UTF-8 through fromStdString. It
// can be called again while the window is shown.
void ConfigErrorWindow::SetReport(const ConfigErrorReport& report)
{
    LabelFileName->setText(QString::fromStdString(report.FileName));
    LabelSection->setText(QString::fromStdString(report.Section));
    LabelIdent->setText(QString::fromStdString(report.Ident));
}

// Any code other than the two button codes maps to Closed. That includes 0 from closing the
// window, and ResultClosed itself.
ConfigErrorAnswer ConfigErrorWindow::Answer(int result)
{
    switch (result) {
    case ResultOk: return ConfigErrorAnswer::Ok;
    case ResultRetry: return ConfigErrorAnswer::Retry;
    default: return ConfigErrorAnswer::Closed;
    }
}
