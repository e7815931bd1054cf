/*
 * Shows a dialog listing the nodes of SourceTree that have permission problems, with a name and a
 * status column. Each show rebuilds everything: the caption and headers from the language when one
 * is loaded, the status texts, and the rows from ListPermissionProblems over SourceTree and the
 * run's check types. SourceTree must be set before the dialog is shown to get any rows.
 */
#include "TFormViewPermissionDirectorys.h"

#include "program/Program.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

TFormViewPermissionDirectorys::TFormViewPermissionDirectorys(Program& program, QWidget* parent)
    : QDialog(parent), m_program(program)
{
    setWindowTitle(QStringLiteral("Directory Permissions"));
    resize(640, 360);
    ListView1 = new QTreeWidget(this);
    // No root decoration, so the single-level rows look like a plain list.
    ListView1->setRootIsDecorated(false);
    ListView1->setColumnCount(2);
    ListView1->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Status")});
    ListView1->setColumnWidth(0, 400);
    ListView1->setColumnWidth(1, 200);
    BitBtnOk = new QPushButton(QStringLiteral("OK"), this);
    connect(BitBtnOk, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ListView1);
    layout->addWidget(BitBtnOk, 0, Qt::AlignRight);
}

void TFormViewPermissionDirectorys::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Running on every show keeps the list in step with the tree as it is at that moment, not as
    // it was at construction.
    FormShow();
}

void TFormViewPermissionDirectorys::FormShow()
{
    Language& language = m_program.Lang;
    if (language.LanguageLoaded) {
        setWindowTitle(Text(language.LangText("FormViewPermissionDirectorys", "Caption")));
        ListView1->setHeaderLabels({Text(language.LangText("FormViewPermissionDirectorys", "Column#0")),
                                    Text(language.LangText("FormViewPermissionDirectorys", "Column#1"))});
    } else {
        // Without a loaded language only the title is reset; the headers keep whatever they showed
        // before.
        setWindowTitle(QStringLiteral("Directory Permissions"));
    }
    LoadPermissionStatusTexts(language, m_texts);

    // Painting is held off while rows are added, so the view repaints once rather than for every
    // row.
    ListView1->setUpdatesEnabled(false);
    ListView1->clear();
    // A null SourceTree leaves the list empty.
    if (SourceTree) {
        for (const PermissionProblemRow& row : ListPermissionProblems(*SourceTree, m_program.Run.CheckTypeRec, m_texts))
            new QTreeWidgetItem(ListView1, {Text(row.Name), Text(row.Status)});
    }
    ListView1->setUpdatesEnabled(true);
}
