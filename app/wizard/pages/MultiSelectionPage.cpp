/*
 * Lists the folder trees chosen for a Tools run in a tree view, and says whether the wizard may go
 * on. Attach must be called first: it ties the page to the Program, the shared JobTree and the
 * window, and creates the model and the context menu that later calls use. m_roots keeps the
 * chosen folders. Adding, rescanning, editing skip lists and removing nodes all change the tree,
 * then reset the view, recount the files and re-check permissions, which emits CanGoOnChanged.
 * Scans run between BeginScan and EndScan, which lock the view and stop through
 * Run.Flags.CancelRequested; a Clear during a scan waits for EndScan.
 */
#include "wizard/pages/MultiSelectionPage.h"

#include "dialogs/PermissionProblemsWindow.h"
#include "dialogs/RememberedFolder.h"
#include "icons/ImageList.h"
#include "overview/FileTreeMenu.h"
#include "overview/PropertiesDialog.h"
#include "overview/SkipListDialog.h"
#include "run/JobTreeModel.h"
#include "shell/FilterButtonTexts.h"
#include "shell/WindowText.h"
#include "files/PathHelpers.h"
#include "program/Program.h"
#include "scanning/DirectoryTree.h"
#include "scanning/NodePermissionNote.h"
#include "scanning/SkipListTree.h"
#include "scanning/TreeMarks.h"
#include "scanning/TreeRemoval.h"
#include "scanning/TreeSort.h"
#include "ui_MultiSelectionPage.h"

#include <QCursor>
#include <QFileInfo>
#include <QStyle>

#include <algorithm>

namespace {

// A chosen folder as the tree names it: a full path without links, without a trailing delimiter.
QString FolderName(const QString& folder)
{
    // canonicalFilePath is empty for a path that does not exist; the absolute path is used then
    // instead.
    const QString path = QString::fromStdString(std::string(WithoutFileScheme(folder.toStdString())));
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return QString::fromStdString(
        ExcludeTrailingDelimiter((canonical.isEmpty() ? info.absoluteFilePath() : canonical).toStdString()));
}

// Whether `folder` is `root` or lies inside its tree.
bool InsideTree(const QString& folder, const QString& root)
{
    // A delimiter is appended before the prefix test, so "/a/bc" is not taken as lying inside
    // "/a/b", while "/a/b/c" is.
    if (folder == root) return true;
    const QString prefix = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
    return folder.startsWith(prefix);
}

Msg ProblemNote(PermissionProblem problem)
{
    // Any other problem, including None, maps to the unreadable checksum file note.
    switch (problem) {
    case PermissionProblem::NotWritable: return Msg::PermissionInfoMultiWrite;
    case PermissionProblem::NotReadable: return Msg::PermissionInfoMultiRead;
    case PermissionProblem::NotAccessible: return Msg::PermissionInfoMultiExec;
    default: return Msg::PermissionInfoChkFileNotReadable;
    }
}

} // namespace

MultiSelectionPage::MultiSelectionPage(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::MultiSelectionPage>())
{
    m_ui->setupUi(this);
    // The warning picture is the style's standard icon at 16 by 16 pixels.
    m_ui->ImagePermissionWarning->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(16, 16));
}

MultiSelectionPage::~MultiSelectionPage() = default;

void MultiSelectionPage::Attach(Program& program, JobTree& tree, QWidget& window)
{
    Ui::MultiSelectionPage& page = *m_ui;
    m_program = &program;
    m_tree = &tree;
    m_window = &window;
    // The model is parented to the page and is deleted with it.
    m_model = new JobTreeModel(tree, this);
    page.TreeView1->setModel(m_model);
    QItemSelectionModel* selection = page.TreeView1->selectionModel();
    connect(selection, &QItemSelectionModel::selectionChanged, this, &MultiSelectionPage::ShowSelectedNodePermission);
    connect(selection, &QItemSelectionModel::currentChanged, this, &MultiSelectionPage::ShowSelectedNodePermission);
    connect(page.ButtonAddTreeViewEntry, &QPushButton::clicked, this, &MultiSelectionPage::ChooseFolder);
    // Only sets the flag. The running scan checks it, and EndScan clears it again.
    connect(page.TreeScanStopBtn, &QPushButton::clicked, this, [this] { m_program->Run.Flags.CancelRequested = true; });
    connect(page.ButtonFilterDirectory, &QPushButton::clicked, this,
            [this] { EditSkipList(SkipListKind::Directories); });
    connect(page.ButtonFilterFiles_MultiMode, &QPushButton::clicked, this,
            [this] { EditSkipList(SkipListKind::Files); });
    connect(page.ButtonViewPermDeniedDirectorys, &QPushButton::clicked, this,
            &MultiSelectionPage::ShowPermissionProblems);
    connect(page.ButtonRemovePermDeniedDirectorys, &QPushButton::clicked, this,
            &MultiSelectionPage::RemovePermissionProblems);

    // The menu acts on the same view and reports back through the signals connected below.
    m_treeMenu = new FileTreeMenu(program, *page.TreeView1, window);
    connect(m_treeMenu, &FileTreeMenu::RemoveSelectedChosen, this, &MultiSelectionPage::RemoveSelectedNodes);
    connect(m_treeMenu, &FileTreeMenu::PropertiesChosen, this, &MultiSelectionPage::ShowPropertiesOfSelectedNode);
    connect(m_treeMenu, &FileTreeMenu::ShowHiddenChanged, this, &MultiSelectionPage::Rescan);
    connect(m_treeMenu, &FileTreeMenu::SortingChanged, this, [this] {
        // Turned off, the list stays as it is until it is listed again.
        SortTreeIfChosen();
        TreeChanged();
    });
}

void MultiSelectionPage::SetImages(const ImageList* images)
{
    m_images = images;
    // Before Attach there is no model, so only the pointer is kept.
    if (m_model) m_model->SetImages(images);
}

void MultiSelectionPage::RemoveSidePanel()
{
    delete m_ui->Panel_Page16_Left;
    // Nulls the pointer so the form struct does not keep pointing at the deleted panel.
    m_ui->Panel_Page16_Left = nullptr;
}

void MultiSelectionPage::Enter(ToolsTask task)
{
    m_task = task;
    JobFlags& flags = m_program->Run.Flags;
    flags.MultiMode = true;
    // Run flags are set from the task on each entry, since the same tree serves creates and
    // verifies.
    flags.Kind = Creates() ? JobKind::Create : JobKind::Verify;
    // The file skip list applies only to a create, so its button is disabled for other tasks.
    m_ui->ButtonFilterFiles_MultiMode->setEnabled(Creates());
    ApplyFilterButtonTexts(*m_window, *m_program);
    m_treeMenu->UpdateItems();
    UpdateItemCount();
    // Entering with another task can change what counts as a permission problem, so the check runs
    // again.
    CheckPermissions();
}

void MultiSelectionPage::Clear()
{
    if (m_scanning) {
        // The scan still appends to the tree: it stops at its next entry and the tree goes then.
        m_clearAfterScan = true;
        m_program->Run.Flags.CancelRequested = true;
        return;
    }
    m_roots.clear();
    ClearTree(m_program->Run, *m_tree);
    TreeChanged();
    m_problem = PermissionProblem::None;
    // The bottom notebook goes back from any permission warning to the counter.
    m_ui->NotebookBottomPage16->setCurrentIndex(static_cast<int>(BottomPage::Counter));
    UpdateItemCount();
}

void MultiSelectionPage::ChooseFolder()
{
    const QString title = QString::fromStdString(m_program->Messages.Dialogs.DirectoryDialogTitle);
    const QString folder =
        ChooseFolderAtRememberedFolder(m_window, m_program->Config, Setting::RecentSelectionFolder, title);
    // An empty result means the dialog was cancelled.
    if (!folder.isEmpty()) AddFolder(folder);
}

void MultiSelectionPage::AddFolder(const QString& folder)
{
    // Ignored during a scan, since that scan is appending to the tree.
    if (m_scanning) return;
    const QString name = FolderName(folder);
    const auto chosen =
        std::find_if(m_roots.begin(), m_roots.end(), [&name](const QString& root) { return InsideTree(name, root); });
    if (chosen != m_roots.end()) {
        // Listed twice, its files would be worked on twice.
        m_program->Host.ShowInfo(m_program->Messages.Text(Msg::FolderAlreadySelected) + "\r\n" + name.toStdString());
        return;
    }
    // A tree that holds chosen folders takes their place.
    const qsizetype before = m_roots.size();
    m_roots.removeIf([&name](const QString& root) { return InsideTree(root, name); });
    m_roots.append(name);
    // The list grows only when no chosen tree was swallowed. Roots {/a/x, /a/y} plus /a leave 1 of
    // 2, so the tree is rebuilt to drop the old nodes. Roots {/b} plus /a leave 2 of 1, so only /a
    // is scanned and appended.
    if (m_roots.size() <= before) {
        Rescan();
        return;
    }
    BeginScan();
    BuildDirectoryTree(*m_program, *m_tree, name.toStdString(), !Creates());
    EndScan();
}

void MultiSelectionPage::Rescan()
{
    if (m_scanning) return;
    BeginScan();
    ClearTree(m_program->Run, *m_tree);
    // The view is reset right away so it does not point at nodes the clear removed.
    TreeChanged();
    for (const QString& root : m_roots) {
        BuildDirectoryTree(*m_program, *m_tree, root.toStdString(), !Creates());
        // After a stop, the trees not yet scanned stay out; EndScan keeps what was found.
        if (m_program->Run.Flags.CancelRequested) break;
    }
    EndScan();
}

void MultiSelectionPage::BeginScan()
{
    Ui::MultiSelectionPage& page = *m_ui;
    m_scanning = true;
    JobFlags& flags = m_program->Run.Flags;
    // A stop left over from an earlier scan must not end this one at once.
    flags.CancelRequested = false;
    // The tree lists every entry of each checksum file; the scan for missing files looks at them later.
    flags.MissingFileMode = false;
    page.NotebookBottomPage16->setCurrentIndex(static_cast<int>(BottomPage::Scanning));
    // Nothing may change the tree while the scan appends to it.
    page.TreeView1->setEnabled(false);
    setCursor(QCursor(Qt::WaitCursor));
    // The signals fire while m_scanning is already true, so a CanGoOn asked now answers false.
    emit ScanningChanged(true);
    emit CanGoOnChanged();
}

void MultiSelectionPage::EndScan()
{
    Ui::MultiSelectionPage& page = *m_ui;
    // Stop keeps what was found so far.
    m_program->Run.Flags.CancelRequested = false;
    // Must be false before the deferred Clear below; otherwise Clear would defer itself again.
    m_scanning = false;
    page.TreeView1->setEnabled(true);
    unsetCursor();
    page.NotebookBottomPage16->setCurrentIndex(static_cast<int>(BottomPage::Counter));
    emit ScanningChanged(false);
    if (m_clearAfterScan) {
        m_clearAfterScan = false;
        Clear();
        // Clear has emitted already through UpdateItemCount; this emit covers the scanning state
        // that has changed.
        emit CanGoOnChanged();
        return;
    }
    // Skip lists run before sorting and before the view is reset, so the view shows the tree only
    // in its final form.
    ApplySkipLists();
    SortTreeIfChosen();
    TreeChanged();
    UpdateItemCount();
    CheckPermissions();
}

void MultiSelectionPage::ApplySkipLists()
{
    std::size_t removed = ApplySkipListIfEnabled(*m_program, *m_tree, SkipListKind::Directories);
    // The file skip list is applied only for a create, as the button's state in Enter says.
    if (Creates()) removed += ApplySkipListIfEnabled(*m_program, *m_tree, SkipListKind::Files);
    // Marks are recomputed only when a skip list removed something.
    if (removed > 0) MarkTreeNodes(*m_program, *m_tree);
}

void MultiSelectionPage::SortTreeIfChosen()
{
    if (!m_program->Config.Get<bool>(Setting::SortFileLists)) return;
    SortTreeByText(*m_tree);
}

void MultiSelectionPage::TreeChanged()
{
    m_model->Reset();
    // Only the top-level rows are expanded: each chosen tree opens one level.
    for (int row = 0; row < m_model->rowCount(); ++row) m_ui->TreeView1->expand(m_model->index(row, 0));
    // A reset drops the selection without a word; the note about it goes with it.
    m_ui->StaticTextPermissionInfo1->clear();
    m_ui->PermissionImage1->hide();
}

void MultiSelectionPage::UpdateItemCount()
{
    const MessageTexts& messages = m_program->Messages;
    const auto files = std::count_if(m_tree->begin(), m_tree->end(),
                                     [](const JobTree::Node& node) { return node.Data && !node.Data->IsFolder; });
    m_files = static_cast<std::size_t>(files);
    // Exactly one file takes the singular text; zero takes the plural.
    const Msg unit = files == 1 ? Msg::AmountSelectedFile_One : Msg::AmountSelectedFile_More;
    m_ui->StaticTextAmountItems_MultiMode->setText(
        QStringLiteral("%1 %2").arg(files).arg(QString::fromStdString(messages.Text(unit))));
    emit CanGoOnChanged();
}

bool MultiSelectionPage::CanGoOn() const
{
    // All three must hold: no scan running, at least one file, and no permission problem.
    return !m_scanning && m_files > 0 && m_problem == PermissionProblem::None;
}

void MultiSelectionPage::CheckPermissions()
{
    Ui::MultiSelectionPage& page = *m_ui;
    // Only the first problem found is kept, and that one decides the note.
    m_problem = FirstPermissionProblem(*m_tree, CheckedModes());
    if (m_problem == PermissionProblem::None) {
        page.NotebookBottomPage16->setCurrentIndex(static_cast<int>(BottomPage::Counter));
    } else {
        page.LabelNotifyPermissionProblem->setText(WindowText(m_program->Messages.Text(ProblemNote(m_problem))));
        // The warning page takes the counter's place until the problem is gone.
        page.NotebookBottomPage16->setCurrentIndex(static_cast<int>(BottomPage::PermissionProblem));
    }
    emit CanGoOnChanged();
}

void MultiSelectionPage::ShowPermissionProblems()
{
    PermissionProblemsWindow window(*m_program, m_window);
    window.SourceTree = m_tree;
    window.exec();
}

void MultiSelectionPage::RemovePermissionProblems()
{
    // The same modes as the check, so exactly the flagged nodes are removed.
    const JobFlags flags = CheckedModes();
    // Exactly what the check flags, in one pass: a folder goes with what lies below it.
    RemoveTreeNodes(m_program->Run, *m_tree, [&flags](std::size_t, const JobTree::Node& node) {
        return node.Data && NodePermissionProblem(*node.Data, flags) != PermissionProblem::None;
    });
    NodesRemoved();
}

void MultiSelectionPage::NodesRemoved()
{
    // A chosen folder that left the tree is no longer chosen: a rebuild would bring it back.
    QStringList kept;
    for (const JobTree::Node& node : *m_tree)
        if (node.Parent == JobTree::NoParent) kept.append(QString::fromStdString(node.Text));
    m_roots.removeIf([&kept](const QString& root) { return !kept.contains(root); });
    // Marks are recomputed because removals change what lies below the remaining folders.
    MarkTreeNodes(*m_program, *m_tree);
    TreeChanged();
    UpdateItemCount();
    CheckPermissions();
}

JobFlags MultiSelectionPage::CheckedModes() const
{
    // Only Kind is set; every other flag keeps its default for the check.
    JobFlags flags;
    flags.Kind = Creates() ? JobKind::Create : JobKind::Verify;
    return flags;
}

const JobEntry* MultiSelectionPage::SelectedEntry() const
{
    const QItemSelectionModel* selection = m_ui->TreeView1->selectionModel();
    // Of several selected nodes, the one with the focus speaks.
    QModelIndex selected = selection->currentIndex();
    if (!selection->isSelected(selected)) {
        const QModelIndexList rows = selection->selectedIndexes();
        selected = rows.isEmpty() ? QModelIndex() : rows.first();
    }
    const std::size_t node = JobTreeModel::NodeOf(selected);
    // An index that maps outside the tree, as with no selection, gives nullptr.
    return node < m_tree->Count() ? m_tree->Data(node) : nullptr;
}

void MultiSelectionPage::ShowSelectedNodePermission()
{
    Ui::MultiSelectionPage& page = *m_ui;
    const JobEntry* record = SelectedEntry();
    if (record == nullptr) {
        page.StaticTextPermissionInfo1->clear();
        page.PermissionImage1->hide();
        return;
    }
    // Whether write permission is shown comes from the settings each time, so a changed setting
    // takes effect at the next selection.
    const NodePermissionNote note =
        DescribeNodePermission(*record, m_program->Config.Get<bool>(Setting::ShowWritePermission), m_program->Messages);
    page.StaticTextPermissionInfo1->setText(WindowText(note.Text));
    // The picture is only set when an image list is there and the note names a picture; a note
    // without one hides the picture.
    if (m_images && note.Picture != kNoStateImage) page.PermissionImage1->setPixmap(m_images->Picture(note.Picture));
    page.PermissionImage1->setVisible(note.Picture != kNoStateImage);
}

void MultiSelectionPage::RemoveSelectedNodes()
{
    // Refused during a scan, since node numbers change while it appends.
    if (m_scanning) return;
    const QModelIndexList rows = m_ui->TreeView1->selectionModel()->selectedRows();
    // The mask is built before removing anything, because the predicate gets each node's number as
    // it stood before removal.
    std::vector<bool> selected(m_tree->Count(), false);
    for (const QModelIndex& row : rows) {
        const std::size_t node = JobTreeModel::NodeOf(row);
        if (node < selected.size()) selected[node] = true;
    }
    RemoveTreeNodes(m_program->Run, *m_tree,
                    [&selected](std::size_t node, const JobTree::Node&) { return selected[node]; });
    NodesRemoved();
}

void MultiSelectionPage::ShowPropertiesOfSelectedNode()
{
    const JobEntry* record = SelectedEntry();
    // With nothing selected the properties dialog is not opened.
    if (record == nullptr) return;
    PropertiesDialog dialog(*m_program, m_images, m_window);
    dialog.ShowNodeProperties(*record);
}

void MultiSelectionPage::EditSkipList(SkipListKind kind)
{
    if (m_scanning) return;
    SkipListDialog dialog(*m_program, kind, m_window);
    dialog.SetImages(m_images);
    dialog.LoadList();
    const SkipListDialogResult result = dialog.Run();
    // The buttons' texts are refreshed whatever the result, since the dialog may have changed the
    // lists.
    ApplyFilterButtonTexts(*m_window, *m_program);
    // An empty tree has nothing to filter, so the result changes nothing more.
    if (m_tree->Empty()) return;
    if (result == SkipListDialogResult::Accepted) {
        // The file list is for a create only: a verify checks what its checksum files list.
        if (kind == SkipListKind::Directories || Creates()) {
            if (ApplySkipListToTree(*m_program, *m_tree, dialog.List(), kind) > 0) MarkTreeNodes(*m_program, *m_tree);
        }
        // The chosen folders stay: a rebuild applies the list anew.
        TreeChanged();
        UpdateItemCount();
        CheckPermissions();
    } else if (result == SkipListDialogResult::Rebuild) {
        // What the list kept out before comes back, and the lists in force apply anew.
        Rescan();
    }
}
