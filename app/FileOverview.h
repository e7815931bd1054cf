#pragma once

#include "MissingFilesWindow.h"
#include "files/CheckRecordInfo.h"
#include "records/RunRecords.h"

#include <QObject>
#include <QStringList>

class CommentWindow;
class ImageList;
class JobTreeModel;
struct JobChoices;
struct Program;
struct WizardPages;
class QWidget;
namespace Ui {
class MainWindow;
}

// The pages of the File Overview's status bar.
enum class OverviewStatus { Verify = 0, Create = 1, Error = 2, ImportFinished = 3, Empty = 4, Scanning = 5 };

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
    // The names of the last drop, as received.
    const QStringList& DroppedNames() const { return m_droppedNames; }
    // The counter of files in the tree, which also decides whether Next may go on.
    void UpdateItemCount();
    // Reads the checksum file into the checksum list and lists its entries in the tree.
    void LoadChecksumFileForVerify(const QString& name);
    // The status bar, Next and the notes after a load.
    void ShowOverviewStatus();
    // The missing files of the loaded checksum file, modally; Quit is offered at a start with
    // a checksum file named on the command line.
    MissingFilesAnswer ShowMissingFiles(bool withQuit);
    // Loads the chosen folder again, as it was before an import.
    void ReloadDirectoryForCreate();
    // The file name page of the create task.
    void EnterFileNamePage();
    // The create job's choices from the layout and file name pages.
    void FillCreateChoices(JobChoices& choices) const;

    JobTreeModel* FilesModel() const { return m_filesModel; }
    CommentWindow* Comments() const { return m_comments; }

private:
    bool VerifyTaskChosen() const;
    void SetStatusPage(OverviewStatus page);
    void ChooseChecksumFile();
    void DropNamesForVerify(const QString& name);
    void ShowComments();
    void ShowSelectedNodePermission();
    void TreeChanged();

    Program& m_program;
    Ui::MainWindow& m_window;
    WizardPages& m_pages;
    JobTree& m_filesTree;
    JobTreeModel* m_filesModel;
    CommentWindow* m_comments;
    MissingFilesWindow* m_missingFiles;
    const ImageList* m_images = nullptr;
    CheckRecordInfo m_checkRecord; // of the folder of the checksum file loaded last
    QStringList m_droppedNames;
    bool m_dropsAccepted = false;
};
