#pragma once

#include "overview/MissingFilesWindow.h"
#include "files/CheckRecordInfo.h"
#include "records/RunRecords.h"
#include "scanning/ChecksumFileSearch.h"
#include "settings/MessageTexts.h"

#include <QWidget>
#include <QStringList>

#include <memory>

class CommentWindow;
class FileTreeMenu;
class ImageList;
class JobTreeModel;
struct CreateRequest;
enum class FileNaming;
struct Program;
struct WizardPages;
namespace Ui {
class FileOverviewPage;
}

// The pages of the File Overview's status bar.
enum class OverviewStatus { Verify = 0, Create = 1, Error = 2, ImportFinished = 3, Empty = 4, Scanning = 5 };

// The pages of the chooser above the tree.
enum class OverviewChooser { ChecksumFile = 0, Directory = 1 };

// The File Overview page: the checksum file or folder chosen, the tree of its files, and the
// status below it; and what the create task takes from the file name page that follows it.
// The create task's parts are in FileOverviewCreate.cpp.
class FileOverview : public QWidget {
    Q_OBJECT
public:
    // Dialogs of the page sit on `window`.
    FileOverview(Program& program, WizardPages& pages, JobTree& filesTree, QWidget* window);
    ~FileOverview() override;

    // Without the blue side panel the page takes the window's full width.
    void RemoveSidePanel();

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
    // Lists the folder's files for a new checksum file (with the fourth MD5 layout its whole
    // tree), after the access tests; a folder that cannot be written is listed, but refused.
    void LoadDirectoryForCreate(const QString& folder);
    // Loads the chosen folder again, as it was before an import.
    void ReloadDirectoryForCreate();
    // Continues the folder's checksum file: the files it lists leave the tree.
    void ImportChecksumFile();
    // The comment of a new SFV file, taken in the comment window.
    void StoreComment();
    // The file name page of the create task.
    void EnterFileNamePage();
    // The create job as the layout and file name pages ask for it.
    CreateRequest CreateRequestChosen() const;
    // The fourth MD5 layout writes its file into the tree it lists: that file is left out.
    void LeaveOutNewChecksumFile(const CreateRequest& request);

    // What is listed can be worked on: files are there, and neither the load nor the folder
    // was refused.
    bool CanGoOn() const { return m_canGoOn; }

    // Enter in a path field that was typed into loads the path typed, as a location bar does;
    // otherwise it goes on to the window.
    bool eventFilter(QObject* watched, QEvent* event) override;

    JobTreeModel* FilesModel() const { return m_filesModel; }
    CommentWindow* Comments() const { return m_comments; }

signals:
    void CanGoOnChanged();

private:
    void SetCanGoOn(bool canGoOn);
    bool SfvLayoutChosen() const;
    void SetStatusPage(OverviewStatus page);
    void ChooseChecksumFile();
    // The paths typed into the fields: a checksum file, or a folder holding one; a folder to
    // create a checksum file for.
    void LoadTypedChecksumFile();
    void LoadTypedDirectory();
    // Empties the tree and shows `text` and the path in the error area.
    void RefuseTypedPath(Msg text, const QString& path);
    void DropNamesForVerify(const QString& name);
    void ShowComments();
    // Takes the files the checksum file names but the folder lacks out of the verify.
    void LeaveOutMissingFiles();
    // The record of the selected node (the one with the focus of several), none when nothing is selected.
    const JobEntry* SelectedEntry() const;
    void ShowSelectedNodePermission();
    void TreeChanged();
    // After nodes left the tree: the folder count, the view and the file counter.
    void TreeNodesRemoved();
    void SortTreeIfChosen();

    // The create task.
    void ChooseDirectory();
    void DropNamesForCreate(const QStringList& names);
    // False, after the error box, when a name is hidden or a checksum file.
    bool CheckDroppedNames(const QStringList& names);
    // Lists dropped files under their folder; files of several folders are refused.
    void ListDroppedFiles(const QStringList& names);
    void ApplyFileSkipListIfEnabled();
    // Builds the tree again from the dropped names or the folder, after Show Hidden changed.
    void RebuildTree();
    void RemoveSelectedNodes();
    void ShowPropertiesOfSelectedNode();
    void EditFileSkipList();
    // The count of listed files below both lists of files.
    QString NoItemsText() const;
    void ShowItemCount(const QString& count);
    // The file name page.
    ChecksumLayout LayoutChosen() const;
    void ApplyFileNameChoice();
    void CustomFileNameChanged(const QString& name);

    Program& m_program;
    std::unique_ptr<Ui::FileOverviewPage> m_ui;
    WizardPages& m_pages;
    JobTree& m_filesTree;
    JobTreeModel* m_filesModel;
    CommentWindow* m_comments;
    MissingFilesWindow* m_missingFiles;
    FileTreeMenu* m_treeMenu;
    const ImageList* m_images = nullptr;
    CheckRecordInfo m_checkRecord;    // of the folder of the checksum file loaded last
    ChecksumFilesFound m_importFiles; // the checksum files of the folder loaded last
    bool m_wholeTreeListed = false;   // the folder was listed with its subfolders
    QStringList m_droppedNames;
    bool m_dropsAccepted = false;
    bool m_canGoOn = false;
};
