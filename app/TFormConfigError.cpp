/*
 * Builds the dialog that names a missing configuration or language entry: an error icon, a fixed
 * English notice, the file name, and a group showing the requested section and ident. SetReport
 * fills only those three value labels from a ConfigErrorReport. The Ok and Retry buttons end the
 * dialog with their results, and the static Answer maps the exec result to a ConfigErrorAnswer.
 */
#include "TFormConfigError.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

TFormConfigError::TFormConfigError(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    setWindowTitle(QStringLiteral("Error"));
    // The fixed 369 by 276 size keeps the window from being resized; a long file name wraps
    // instead of widening it.
    setFixedSize(369, 276);

    Image1 = new QLabel(this);
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(32, 32));
    Image1->setFixedSize(32, 32);
    Label1 = new QLabel(QStringLiteral("The requested entry was not found.\nPlease check if it is present in the file."), this);
    Label1->setWordWrap(true);
    Label3 = new QLabel(QStringLiteral("Filename:"), this);
    LabelFileName = new QLabel(this);
    LabelFileName->setWordWrap(true);
    // The file name can be selected with the mouse, so it can be copied.
    LabelFileName->setTextInteractionFlags(Qt::TextSelectableByMouse);

    GroupBox1 = new QGroupBox(QStringLiteral("Requested was :"), this);
    Label2 = new QLabel(QStringLiteral("Section :"), GroupBox1);
    LabelSection = new QLabel(GroupBox1);
    Label4 = new QLabel(QStringLiteral("Ident:"), GroupBox1);
    LabelIdent = new QLabel(GroupBox1);
    auto* requested = new QGridLayout(GroupBox1);
    requested->addWidget(Label2, 0, 0);
    requested->addWidget(LabelSection, 0, 1);
    requested->addWidget(Label4, 1, 0);
    requested->addWidget(LabelIdent, 1, 1);
    // Column 1 stretches, so the section and ident values take all width the captions leave over.
    requested->setColumnStretch(1, 1);

    Button1 = new QPushButton(QStringLiteral("&Ok"), this);
    ButtonRetry = new QPushButton(QStringLiteral("Retry"), this);
    // As the default button, Ok is triggered by Enter.
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, [this] { done(ResultOk); });
    connect(ButtonRetry, &QPushButton::clicked, this, [this] { done(ResultRetry); });

    auto* top = new QHBoxLayout;
    top->addWidget(Image1, 0, Qt::AlignTop);
    top->addWidget(Label1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(ButtonRetry);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(Label3);
    layout->addWidget(LabelFileName);
    layout->addWidget(GroupBox1);
    layout->addStretch();
    layout->addLayout(buttons);
    Button1->setFocus();
}

void TFormConfigError::SetReport(const ConfigErrorReport& report)
{
    // The captions keep their English texts; only the reported values change.
    LabelFileName->setText(QString::fromStdString(report.FileName));
    LabelSection->setText(QString::fromStdString(report.Section));
    LabelIdent->setText(QString::fromStdString(report.Ident));
}

ConfigErrorAnswer TFormConfigError::Answer(int result)
{
    // Ok gives 1 and Retry 4; anything else, ResultClosed or the 0 that closing through the title
    // bar's button returns, gives Closed.
    switch (result) {
    case ResultOk: return ConfigErrorAnswer::Ok;
    case ResultRetry: return ConfigErrorAnswer::Retry;
    default: return ConfigErrorAnswer::Closed;
    }
}
