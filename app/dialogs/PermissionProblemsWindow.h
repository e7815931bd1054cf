#pragma once

#include "jobs/PermissionProblems.h"

#include <QDialog>

struct Program;
class QPushButton;
class QTreeWidget;

// Lists the folders (and checksum files) of a job tree that cannot be read, written or entered.
class PermissionProblemsWindow : public QDialog {
    Q_OBJECT
public:
    explicit PermissionProblemsWindow(Program& program, QWidget* parent = nullptr);

    // The tree to inspect; set before showing.
    const JobTree* SourceTree = nullptr;

    QPushButton* OkButton;
    QTreeWidget* ProblemList;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FillRows();

    Program& m_program;
    PermissionStatusTexts m_texts;
};
