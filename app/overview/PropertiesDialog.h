#pragma once

#include "records/RunRecords.h"

#include <QDialog>

#include <memory>
#include <string>

class ImageList;
class QLabel;
struct Program;
namespace Ui {
class PropertiesDialog;
}

// What the program knows of one node of a tree: name, folder, kind, size, date and time, and
// the access rights, or that the file is missing.
class PropertiesDialog : public QDialog {
    Q_OBJECT
public:
    PropertiesDialog(Program& program, const ImageList* images, QWidget* parent = nullptr);
    ~PropertiesDialog() override;

    // Fills the dialog from the node's record and shows it modally.
    void ShowNodeProperties(const JobEntry& entry);

private:
    // The text of the node's kind; puts the kind's pictures on both pages.
    QString FileKindText(const std::string& name);
    // The three rights as the record has them: the boxes show them and cannot be changed.
    void ShowAccessRights();
    void ShowPermissionNote();
    void ApplyTexts();
    void ShowPicture(QLabel* label, int slot);

    Program& m_program;
    const ImageList* m_images;
    std::unique_ptr<Ui::PropertiesDialog> m_ui;
    JobEntry m_entry;
};
