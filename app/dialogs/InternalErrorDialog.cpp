/*
 * Internal-error notice: a bold heading above a read-only memo inside an "Information:" group,
 * with InfoForm, Save and Ok buttons. AppendLines adds to the memo without clearing it, so a
 * dialog kept between notices accumulates their lines. Ok ends the dialog with ResultOk; InfoForm
 * emits InfoFormRequested and leaves the dialog open.
 */
#include "dialogs/InternalErrorDialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

InternalErrorDialog::InternalErrorDialog(QWidget* parent) : QDialog(parent, Qt::Window)
{
    setWindowTitle(QStringLiteral("BugForm"));
    resize(480, 320);
    Heading = new QLabel(QStringLiteral("Warning BUG appearet"), this);
    QFont heading = Heading->font();
    heading.setBold(true);
    Heading->setFont(heading);
    InformationBox = new QGroupBox(QStringLiteral("Information:"), this);
    NoticeText = new QPlainTextEdit(InformationBox);
    NoticeText->setReadOnly(true);
    auto* groupLayout = new QVBoxLayout(InformationBox);
    groupLayout->addWidget(NoticeText);

    OkButton = new QPushButton(QStringLiteral("Ok"), this);
    SaveButton = new QPushButton(QStringLiteral("Save"), this);
    InfoButton = new QPushButton(QStringLiteral("InfoForm"), this);
    connect(OkButton, &QPushButton::clicked, this, [this] { done(ResultOk); });
    // Forwarded as a signal, so the owner decides how to open the debug window.
    connect(InfoButton, &QPushButton::clicked, this, &InternalErrorDialog::InfoFormRequested);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(InfoButton);
    buttons->addStretch();
    buttons->addWidget(SaveButton);
    buttons->addWidget(OkButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Heading);
    // Stretch factor 1 gives the group all spare height when the window is resized.
    layout->addWidget(InformationBox, 1);
    layout->addLayout(buttons);
}

void InternalErrorDialog::AppendLines(const std::vector<std::string>& lines)
{
    // Each string becomes one memo paragraph, appended after whatever is already there.
    for (const std::string& line : lines) NoticeText->appendPlainText(QString::fromStdString(line));
}
