/*
 * Dialog listing directories with permission problems as Name and Status rows. Each time it is
 * shown, FillRows applies the language texts if a language is loaded and reloads the status texts.
 * It then rebuilds the rows from SourceTree and the run's flags through ListPermissionProblems.
 * While SourceTree is null, the list stays empty.
 */
#include "dialogs/PermissionProblemsWindow.h"

#include "shell/WindowText.h"
#include "program/Program.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

PermissionProblemsWindow::PermissionProblemsWindow(Program& program, QWidget* parent)
    : QDialog(parent), m_program(program)
{
    setWindowTitle(QStringLiteral("Directory Permissions"));
    resize(640, 360);
    ProblemList = new QTreeWidget(this);
    ProblemList->setRootIsDecorated(false);
    ProblemList->setColumnCount(2);
    ProblemList->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Status")});
    ProblemList->setColumnWidth(0, 400);
    ProblemList->setColumnWidth(1, 200);
    OkButton = new QPushButton(QStringLiteral("OK"), this);
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ProblemList);
    layout->addWidget(OkButton, 0, Qt::AlignRight);
}

void PermissionProblemsWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Rows are rebuilt on every show, so reopening reflects the current tree and language.
    FillRows();
}

void PermissionProblemsWindow::FillRows()
{
    Language& language = m_program.Lang;
    if (language.LanguageLoaded) {
        setWindowTitle(WindowText(language.LangText("FormViewPermissionDirectorys", "Caption")));
        ProblemList->setHeaderLabels({WindowText(language.LangText("FormViewPermissionDirectorys", "Column#0")),
                                      WindowText(language.LangText("FormViewPermissionDirectorys", "Column#1"))});
    } else {
        // Only the title is reset; the header labels keep whatever was last set.
        setWindowTitle(QStringLiteral("Directory Permissions"));
    }
    LoadPermissionStatusTexts(language, m_texts);

    // Updates are suspended while the rows are replaced, so the list redraws once.
    ProblemList->setUpdatesEnabled(false);
    ProblemList->clear();
    if (SourceTree) {
        for (const PermissionProblemRow& row : ListPermissionProblems(*SourceTree, m_program.Run.Flags, m_texts))
            new QTreeWidgetItem(ProblemList, {WindowText(row.Name), WindowText(row.Status)});
    }
    ProblemList->setUpdatesEnabled(true);
}
