#pragma once

#include "jobs/PermissionProblems.h"
#include "jobs/ToolsTask.h"
#include "records/RunRecords.h"
#include "scanning/SkipListStore.h"

#include <QStringList>
#include <QWidget>

#include <memory>

class FileTreeMenu;
class ImageList;
class JobTreeModel;
struct Program;
namespace Ui {
class MultiSelectionPage;
}

// The Tools page where the folder trees a Tools task works on are chosen: Add scans a folder's
// tree into the selection (Stop ends the scan, keeping what was found), the skip lists and the
// tree's pop-up menu act on it, and the permission check of the task blocks Next until the
// problems it finds are removed.
class MultiSelectionPage : public QWidget {
    Q_OBJECT
public:
    explicit MultiSelectionPage(QWidget* parent = nullptr);
    ~MultiSelectionPage() override;

    // The tree the selection is built in and the program it is built with; its windows sit on
    // `window`. Called once, before the page is used.
    void Attach(Program& program, JobTree& tree, QWidget& window);
    void SetImages(const ImageList* images);
    // Takes the blue side panel away, so the page gets the window's full width.
    void RemoveSidePanel();

    // The page's entry for the task: its modes, the counter, the filter buttons, and the
    // permission check again, since a folder's rights may have changed meanwhile.
    void Enter(ToolsTask task);
    // Forgets the chosen folders and their tree (a scan under way stops first).
    void Clear();
    // Adds the folder's tree, as Add does with the folder chosen. A folder already chosen or
    // lying inside a chosen tree is not listed again; a note says so.
    void AddFolder(const QString& folder);
    // Builds the tree anew from the chosen folders, with the skip lists in force.
    void Rescan();

    const QStringList& RootFolders() const { return m_roots; }
    // Files are listed (folders alone give nothing to do), no scan is under way and the check
    // found no problem.
    bool CanGoOn() const;
    bool Scanning() const { return m_scanning; }
    PermissionProblem Problem() const { return m_problem; }

signals:
    void CanGoOnChanged();
    void ScanningChanged(bool scanning);

private:
    enum class BottomPage { Counter = 0, Scanning = 1, PermissionProblem = 2 };
    void ChooseFolder();
    void BeginScan();
    void EndScan();
    // The directory list always; the file list only when files are created, since a verify
    // checks what its checksum files list.
    void ApplySkipLists();
    void TreeChanged();
    void UpdateItemCount();
    void CheckPermissions();
    void ShowPermissionProblems();
    void RemovePermissionProblems();
    // After nodes left the tree: the chosen folders, the view, the counter and the check.
    void NodesRemoved();
    // The modes the permission check of the task tests by.
    JobFlags CheckedModes() const;
    void ShowSelectedNodePermission();
    const JobEntry* SelectedEntry() const;
    void RemoveSelectedNodes();
    void ShowPropertiesOfSelectedNode();
    void EditSkipList(SkipListKind kind);
    void SortTreeIfChosen();
    bool Creates() const { return m_task == ToolsTask::Create; }

    std::unique_ptr<Ui::MultiSelectionPage> m_ui;
    Program* m_program = nullptr;
    JobTree* m_tree = nullptr;
    QWidget* m_window = nullptr;
    JobTreeModel* m_model = nullptr;
    FileTreeMenu* m_treeMenu = nullptr;
    const ImageList* m_images = nullptr;
    QStringList m_roots; // as added, full paths without a trailing delimiter
    ToolsTask m_task = ToolsTask::Verify;
    PermissionProblem m_problem = PermissionProblem::None;
    std::size_t m_files = 0; // the files listed, as counted
    bool m_scanning = false;
    bool m_clearAfterScan = false;
};
