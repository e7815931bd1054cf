#pragma once

#include "jobs/JobChoices.h"

#include <QString>
#include <QWidget>

#include <memory>

namespace Ui {
class FileNamePage;
}

// The file name page of the create task: the name of the new checksum file, or for the fourth
// MD5 layout the folder and name of the file that lists the whole tree.
class FileNamePage : public QWidget {
    Q_OBJECT
public:
    explicit FileNamePage(QWidget* parent = nullptr);
    ~FileNamePage() override;

    // Back to naming after the first file, for a new task.
    void Reset();
    FileNaming Choice() const;
    // An import continues its file under that file's name: the name cannot be chosen.
    void SetImport(bool import);
    QString Name() const;
    void ShowName(const QString& name);
    // Only a custom name is typed; the others are made from the choice.
    void SetNameEditable(bool editable);
    // Typing goes into the name.
    void FocusName();
    // The fourth MD5 layout's fields instead of the name.
    void ShowTreeFields(bool tree);
    QString TreeFolder() const;
    void SetTreeFolder(const QString& folder);
    QString TreeFileName() const;
    // The name is long enough to be a checksum file's, or the tree's fields show.
    bool CanGoOn() const;

signals:
    void ChoiceChanged();
    void NameEdited(const QString& name);
    void CanGoOnChanged();

private:
    std::unique_ptr<Ui::FileNamePage> m_ui;
};
