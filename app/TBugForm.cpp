/*
 * Builds the internal-error notice: a bold heading, a read-only memo in a group box, and Ok, Save
 * and InfoForm buttons. Ok closes the dialog with ResultOk, InfoForm only emits InfoFormRequested
 * and leaves the dialog open, and AppendLines adds text to the memo without clearing what is
 * already there.
 */
#include "TBugForm.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Qt::Window gives the dialog its own top-level frame even when it has a parent.
TBugForm::TBugForm(QWidget* parent) : QDialog(parent, Qt::Window)
{
    setWindowTitle(QStringLiteral("BugForm"));
    resize(480, 320);
    StaticText1 = new QLabel(QStringLiteral("Warning BUG appearet"), this);
    QFont heading = StaticText1->font();
    heading.setBold(true);
    StaticText1->setFont(heading);
    GroupBox1 = new QGroupBox(QStringLiteral("Information:"), this);
    Memo1 = new QPlainTextEdit(GroupBox1);
    Memo1->setReadOnly(true);
    auto* groupLayout = new QVBoxLayout(GroupBox1);
    groupLayout->addWidget(Memo1);

    Button1 = new QPushButton(QStringLiteral("Ok"), this);
    Button2 = new QPushButton(QStringLiteral("Save"), this);
    Button3 = new QPushButton(QStringLiteral("InfoForm"), this);
    connect(Button1, &QPushButton::clicked, this, [this] { done(ResultOk); });
    // The signal is forwarded as it is, so a listener can open the information window while this
    // notice stays up.
    connect(Button3, &QPushButton::clicked, this, &TBugForm::InfoFormRequested);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button3);
    // The stretch keeps InfoForm on the left and pushes Save and Ok to the right edge.
    buttons->addStretch();
    buttons->addWidget(Button2);
    buttons->addWidget(Button1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(StaticText1);
    // The stretch factor of 1 lets the memo's group take all height the heading and buttons leave
    // over.
    layout->addWidget(GroupBox1, 1);
    layout->addLayout(buttons);
}

void TBugForm::AppendLines(const std::vector<std::string>& lines)
{
    // Each string becomes its own paragraph; a string holding newlines spreads over several lines.
    for (const std::string& line : lines) Memo1->appendPlainText(QString::fromStdString(line));
}
