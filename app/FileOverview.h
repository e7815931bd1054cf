#pragma once

#include "records/RunRecords.h"

#include <QObject>
#include <QStringList>

class ImageList;
class JobTreeModel;
struct JobChoices;
struct Program;
struct WizardPages;
class QWidget;
namespace Ui {
class MainWindow;
}

// The File Overview page: the checksum file or folder chosen, the tree of its files, and the
// status below it.
class FileOverview : public QObject {
    Q_OBJECT
public:
    FileOverview(Program& program, Ui::MainWindow& window, WizardPages& pages, JobTree& filesTree, QWidget* parent);

    // The page's entry.
    void Enter();
    // Empties the tree and the choosers for a new task.
    void Clear();
    void SetImages(const ImageList* images);
    // Dropped files and folders are taken only while the page shows and no job runs.
    void SetDropsAccepted(bool accepted) { m_dropsAccepted = accepted; }
    bool DropsAccepted() const { return m_dropsAccepted; }
    // Files or folders dropped onto the window, as full paths.
    void DropNames(const QStringList& names);
    // The counter of files in the tree, which also decides whether Next may go on.
    void UpdateItemCount();
    // Loads the chosen folder again, as it was before an import.
    void ReloadDirectoryForCreate();
    // The file name page of the create task.
    void EnterFileNamePage();
    // The create job's choices from the layout and file name pages.
    void FillCreateChoices(JobChoices& choices) const;

    JobTreeModel* FilesModel() const { return m_filesModel; }

private:
    Program& m_program;
    Ui::MainWindow& m_window;
    WizardPages& m_pages;
    JobTree& m_filesTree;
    JobTreeModel* m_filesModel;
    bool m_dropsAccepted = false;
};
