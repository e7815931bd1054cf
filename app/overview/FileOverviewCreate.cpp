// The File Overview in the create task: the folder whose files get a checksum file, dropped
// files, the import of the folder's checksum file, the comment of a new SFV file and the tree's
// pop-up menu.

#include "overview/FileOverview.h"

#include "dialogs/RememberedFolder.h"

#include "overview/CommentWindow.h"
#include "shell/FilterButtonTexts.h"
#include "run/JobTreeModel.h"
#include "overview/PropertiesDialog.h"
#include "overview/SkipListDialog.h"
#include "wizard/WizardPages.h"
#include "checksumfile/ChecksumFileReader.h"
#include "files/AccessTest.h"
#include "files/FileInfo.h"
#include "files/FileOperations.h"
#include "files/MarkerFiles.h"
#include "files/PathHelpers.h"
#include "program/Program.h"
#include "scanning/ChecksumFileExclusion.h"
#include "scanning/DirectoryTree.h"
#include "scanning/JobEntryFactory.h"
#include "scanning/SkipListStore.h"
#include "scanning/SkipListTree.h"
#include "scanning/TreeMarks.h"
#include "scanning/TreeRemoval.h"
#include "ui_FileOverviewPage.h"

// Fills the File Overview's tree for the create task, from a chosen or typed folder or from
// dropped names, and offers to import a checksum file found in that folder. Each load first resets
// the run's import flag, the checksum list's folder, the import button and m_importFiles. It then
// fills m_filesTree, applies the file skip list and the sort, and ends with TreeChanged,
// ShowOverviewStatus and UpdateItemCount so that the status bar and Next follow the tree.
// RebuildTree replays the last drop when the run's FilesDropped flag is set, and otherwise reloads
// the folder in ChecksumFileFolder. An import removes the files that the folder's checksum file
// lists and sets ImportMode until the next load resets it; the tree's pop-up menu removes nodes,
// shows properties and edits the file skip list.
void FileOverview::ChooseDirectory()
{
    QLineEdit* chooser = m_ui->DirectoryEditSelectDirectory;
    const QString title = QString::fromStdString(m_program.Messages.Dialogs.DirectoryDialogTitle);
    const QString folder = ChooseFolderAtRememberedFolder(chooser->window(), m_program.Config,
                                                          Setting::RecentDirectoryFolder, title, chooser->text());
    if (!folder.isEmpty()) LoadDirectoryForCreate(folder);
}

// Takes a path that may carry a file scheme or a trailing delimiter and stores it without either,
// so a dropped URL and a typed path name the same folder.
void FileOverview::LoadDirectoryForCreate(const QString& folder)
{
    Ui::FileOverviewPage& page = *m_ui;
    RunState& run = m_program.Run;
    ChecksumList& rec = run.Checksums;
    const std::string path = ExcludeTrailingDelimiter(WithoutFileScheme(folder.toStdString()));
    // A folder load ends any dropped-file listing, so a later RebuildTree reads this folder
    // instead of replaying an old drop.
    run.Flags.FilesDropped = false;
    // An import belongs to the folder it was made in.
    run.Flags.ImportMode = false;
    rec.ChecksumFileFolder = path;
    // Whatever was listed before is not this folder's: a refused folder leaves nothing to go on with.
    ClearTree(run, m_filesTree);
    TreeChanged();
    page.ButtonImportChecksum->hide();
    m_importFiles = {};
    UpdateItemCount();
    // The change-into test runs before the read test. The first one that fails stores its note and
    // returns with the tree empty, before the path field is updated.
    for (const auto& [test, note] :
         {std::pair{kAccessChangeInto, Msg::AccessDirExec}, std::pair{kAccessRead, Msg::AccessDirRead}}) {
        if (AccessTest(path, test)) continue;
        rec.LastError = FileError{.Kind = FileErrorKind::FolderAccessRefused, .Note = m_program.Messages.Text(note)};
        ShowOverviewStatus();
        return;
    }
    page.DirectoryEditSelectDirectory->setText(QString::fromStdString(path));
    // If EnterFolder reports failure, the load stops here and the tree stays empty.
    if (!EnterFolder(m_program, path)) return;

    SetStatusPage(OverviewStatus::Scanning);
    // The Md5Tree layout lists every subfolder, and the file name page gets the folder with its
    // delimiter as the tree's base.
    m_wholeTreeListed = m_pages.ChecksumType->Layout() == ChecksumLayout::Md5Tree;
    if (m_wholeTreeListed) {
        BuildDirectoryTree(m_program, m_filesTree, path, false);
        m_pages.FileName->SetTreeFolder(QString::fromStdString(IncludeTrailingDelimiter(path)));
    } else {
        ListDirectoryIntoTree(m_program, m_filesTree, IncludeTrailingDelimiter(path));
    }
    // A scan that meets a second checksum file in a folder names that one in the record.
    rec.ChecksumFileFolder = path;
    SetStatusPage(OverviewStatus::Create);
    ApplyFileSkipListIfEnabled();
    SortTreeIfChosen();
    TreeChanged();

    // The write test comes after the listing: a folder that cannot be written is still shown, but
    // the error set here is what ShowOverviewStatus reports.
    const bool writable = AccessTest(path, kAccessWrite);
    // Any earlier error is dropped first, so for a listed folder only the write test decides the
    // error.
    rec.LastError.reset();
    if (!writable)
        rec.LastError =
            FileError{.Kind = FileErrorKind::FolderAccessRefused, .Note = m_program.Messages.Text(Msg::AccessDirWrite)};
    ShowOverviewStatus();
    UpdateItemCount();
    // m_importFiles keeps what was found for ImportChecksumFile. The button shows only when
    // something was found and the AllowImport setting is on.
    const bool importable = FindChecksumFiles(m_program.Host, path, m_importFiles);
    page.ButtonImportChecksum->setVisible(importable && m_program.Config.Get<bool>(Setting::AllowImport));
}

void FileOverview::ReloadDirectoryForCreate()
{
    // A path typed but not yet entered is what the field shows: it is taken as entered.
    if (m_ui->DirectoryEditSelectDirectory->isModified()) {
        LoadTypedDirectory();
        return;
    }
    const QString folder = m_ui->DirectoryEditSelectDirectory->text();
    if (!folder.isEmpty()) LoadDirectoryForCreate(folder);
}

// Works on m_importFiles from the last folder load. If that folder holds more than one checksum
// file, the import is refused before anything is read.
void FileOverview::ImportChecksumFile()
{
    Ui::FileOverviewPage& page = *m_ui;
    RunState& run = m_program.Run;
    ChecksumList& rec = run.Checksums;
    if (m_importFiles.MoreThanOne) {
        rec.LastError = FileError{.Kind = FileErrorKind::SelectionRefused,
                                  .Note = m_program.Messages.Text(Msg::TooManyChecksumFiles)};
        ShowOverviewStatus();
        return;
    }
    // Of one SFV and one MD5 file, the layout chosen decides.
    const bool sfv = m_importFiles.SfvAndMd5 ? SfvLayoutChosen() : m_importFiles.OneSfv;
    const std::string folder = rec.ChecksumFileFolder;
    const std::string file = JoinedPath(folder, sfv ? m_importFiles.SfvFileName : m_importFiles.Md5FileName);
    CheckRecordInfo checkRecord;
    // A read failure leaves its error to ShowOverviewStatus but still restores the path field and
    // checks the node count below.
    if (!LoadChecksumFile(m_program, file, checkRecord)) {
        ShowOverviewStatus();
    } else if (!AccessTest(file, kAccessWrite)) {
        rec.LastError =
            FileError{.Kind = FileErrorKind::FileAccessRefused, .Note = m_program.Messages.Text(Msg::AccessFileWrite)};
        ShowOverviewStatus();
        return;
    } else {
        // The files the loaded list names leave the tree. ImportMode stays set until the next
        // folder load or drop clears it.
        LeaveOutListedFiles(run, m_filesTree, folder, rec.FileName);
        TreeNodesRemoved();
        page.ButtonImportChecksum->hide();
        SetStatusPage(OverviewStatus::ImportFinished);
        run.Flags.ImportMode = true;
    }
    page.DirectoryEditSelectDirectory->setText(QString::fromStdString(folder));
    // A single node left means nothing is left to import, e.g. a folder node whose every file was
    // already listed in the checksum file.
    if (m_filesTree.Count() == 1) {
        rec.LastError =
            FileError{.Kind = FileErrorKind::SelectionRefused, .Note = m_program.Messages.Text(Msg::NoFilesToImport)};
        ShowOverviewStatus();
    }
}

void FileOverview::StoreComment()
{
    ChecksumList& rec = m_program.Run.Checksums;
    // A comment is kept only if the window is accepted with text. A cancel or empty text clears
    // HasComment and empties the window.
    const bool taken = m_comments->exec() == QDialog::Accepted && !m_comments->Text().isEmpty();
    rec.Comments.clear();
    rec.HasComment = taken;
    if (!taken) {
        m_comments->Clear();
        return;
    }
    // Splitting on '\n' turns "a\nb" into two comment lines, and a trailing newline adds a last
    // empty line.
    for (const QString& line : m_comments->Text().split(QLatin1Char('\n'))) rec.Comments.push_back(line.toStdString());
}

void FileOverview::DropNamesForCreate(const QStringList& names)
{
    m_ui->NotebookTop->setCurrentIndex(static_cast<int>(OverviewChooser::Directory));
    if (!CheckDroppedNames(names)) return;
    // Only a drop of exactly one folder loads that folder. Any other drop is listed file by file.
    if (names.size() == 1 && GetFileInfo(m_program.Config, names.first().toStdString()).IsDirectory) {
        LoadDirectoryForCreate(names.first());
        return;
    }
    ListDroppedFiles(names);
}

bool FileOverview::CheckDroppedNames(const QStringList& names)
{
    for (const QString& name : names) {
        const std::string path(WithoutFileScheme(name.toStdString()));
        const std::string extension = ExtensionOf(path);
        // A name passes only if it neither starts with '.' nor ends in .sfv or .md5. One ".hidden"
        // or "list.md5" refuses the whole drop.
        if (!FileNameOf(path).starts_with('.') && extension != ".sfv" && extension != ".md5") continue;
        m_program.Host.ShowError(m_program.Messages.Text(Msg::InvalidFileDropped_1));
        SetCanGoOn(false);
        return false;
    }
    return true;
}

void FileOverview::ListDroppedFiles(const QStringList& names)
{
    Ui::FileOverviewPage& page = *m_ui;
    RunState& run = m_program.Run;
    ChecksumList& rec = run.Checksums;
    std::vector<std::string> files;
    std::string folder; // of the files, with its delimiter
    for (const QString& name : names) {
        const std::string path(WithoutFileScheme(name.toStdString()));
        const FileFacts facts = GetFileInfo(m_program.Config, path);
        // A folder dropped together with files only brings the files.
        if (facts.IsDirectory || facts.IsSfv || IsMarkerFile(path)) continue;
        if (folder.empty()) {
            folder = FolderOf(path);
        } else if (FolderOf(path) != folder) {
            // Listed under one folder, a file of another would be looked for where it is not.
            m_program.Host.ShowError(m_program.Messages.Text(Msg::DragDropErrorMultiDir));
            SetCanGoOn(false);
            return;
        }
        files.push_back(FileNameOf(path));
    }
    // If every name was skipped, the first name's folder is used, which leaves a tree holding only
    // the folder's node.
    if (folder.empty()) folder = FolderOf(WithoutFileScheme(names.first().toStdString()));
    const std::string directory = ExcludeTrailingDelimiter(folder);

    // A new selection: no import or refusal of an earlier one stands.
    run.Flags.ImportMode = false;
    rec.LastError.reset();
    page.ButtonImportChecksum->hide();
    m_importFiles = {};
    rec.ChecksumFileFolder = directory;
    page.DirectoryEditSelectDirectory->setText(QString::fromStdString(directory));
    const FileFactsSettings settings = ReadFileFactsSettings(m_program.Config, m_program.Messages);
    // The folder becomes the root record. Each file is appended below it by bare name, with the
    // folder (including its delimiter) as its location.
    const std::size_t root =
        m_filesTree.Append(JobTree::NoParent, directory, CreateJobEntry(m_program, true, directory, "", "", settings));
    for (const std::string& file : files)
        m_filesTree.Append(root, file, CreateJobEntry(m_program, false, file, folder, "", settings));
    MarkTreeNodes(m_program, m_filesTree);
    ApplyFileSkipListIfEnabled();
    SortTreeIfChosen();
    TreeChanged();
    ShowOverviewStatus();
    UpdateItemCount();
    EnterFolder(m_program, directory);
}

void FileOverview::ApplyFileSkipListIfEnabled()
{
    // Nodes are marked again only when the skip list actually removed something.
    if (ApplySkipListIfEnabled(m_program, m_filesTree, SkipListKind::Files) > 0) MarkTreeNodes(m_program, m_filesTree);
}

void FileOverview::RebuildTree()
{
    if (m_program.Run.Flags.FilesDropped) {
        // Copied first: DropNames stores the names of the drop in m_droppedNames, the very list it
        // would otherwise be reading.
        const QStringList names = m_droppedNames;
        DropNames(names);
        return;
    }
    const std::string& folder = m_program.Run.Checksums.ChecksumFileFolder;
    if (!folder.empty()) LoadDirectoryForCreate(QString::fromStdString(folder));
}

void FileOverview::RemoveSelectedNodes()
{
    const QModelIndexList rows = m_ui->TreeViewFiles->selectionModel()->selectedRows();
    // A flag per node index: selected rows set their node's flag, and indexes beyond the tree's
    // count are ignored.
    std::vector<bool> selected(m_filesTree.Count(), false);
    for (const QModelIndex& row : rows) {
        const std::size_t node = JobTreeModel::NodeOf(row);
        if (node < selected.size()) selected[node] = true;
    }
    // A node goes with its children: removing the folder removes every file.
    RemoveTreeNodes(m_program.Run, m_filesTree,
                    [&selected](std::size_t node, const JobTree::Node&) { return selected[node]; });
    TreeNodesRemoved();
}

void FileOverview::ShowPropertiesOfSelectedNode()
{
    const JobEntry* record = SelectedEntry();
    // With nothing selected, no dialog opens.
    if (record == nullptr) return;
    PropertiesDialog dialog(m_program, m_images, m_ui->TreeViewFiles->window());
    dialog.ShowNodeProperties(*record);
}

void FileOverview::EditFileSkipList()
{
    QWidget* window = m_ui->TreeViewFiles->window();
    SkipListDialog dialog(m_program, SkipListKind::Files, window);
    dialog.SetImages(m_images);
    dialog.LoadList();
    const SkipListDialogResult result = dialog.Run();
    // The filter buttons' texts are refreshed whatever the dialog returned.
    ApplyFilterButtonTexts(*window, m_program);
    if (!m_filesTree.Empty()) {
        // An accepted list is applied to the current tree, and Rebuild lists the tree anew. Any
        // other result leaves the tree as it was, and an empty tree is left alone.
        if (result == SkipListDialogResult::Accepted) {
            if (ApplySkipListToTree(m_program, m_filesTree, dialog.List(), SkipListKind::Files) > 0)
                MarkTreeNodes(m_program, m_filesTree);
            m_filesModel->Reset();
        } else if (result == SkipListDialogResult::Rebuild) {
            // What the list kept out before comes back, and the lists in force apply anew.
            RebuildTree();
        }
    }
    UpdateItemCount();
}
