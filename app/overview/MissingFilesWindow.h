#pragma once

#include "records/RunRecords.h"

#include <QDialog>

#include <memory>

class ImageList;
class JobTreeModel;
struct Program;
namespace Ui {
class MissingFilesWindow;
}

// How the missing-files window was closed.
enum class MissingFilesAnswer { Ok, Quit, Closed };

// Lists the entries of the loaded checksum file whose files are missing, below the checksum
// file's folder. It keeps its size and place in the configuration.
class MissingFilesWindow : public QDialog {
    Q_OBJECT
public:
    enum Result { ResultOk = 1, ResultQuit = 11 };

    explicit MissingFilesWindow(Program& program, QWidget* parent = nullptr);
    ~MissingFilesWindow() override;

    void SetImages(const ImageList* images);
    // Shows the window modally; the Quit button only when `withQuit`.
    MissingFilesAnswer ShowMissingFiles(bool withQuit);
    // The missing files are to be left out, so that the verify checks the files that are there
    // (one file downloaded of a list that names ten).
    bool PresentFilesOnly() const;

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FillTree();

    Program& m_program;
    std::unique_ptr<Ui::MissingFilesWindow> m_ui;
    JobTree m_tree;
    JobTreeModel* m_model;
};
