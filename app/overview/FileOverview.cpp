/*
 * Runs the wizard page where a checksum file to verify or a folder to checksum is chosen, through
 * a chooser, a typed path or a drop, and lists its entries in a job tree. Loading a checksum file
 * clears the shared tree, lists into it, sorts it when the settings ask for that, and calls
 * TreeChanged to reset the view's model. ShowOverviewStatus then picks the status page and enables
 * Next. UpdateItemCount counts the files and disables Next again when there are none, so it must
 * run after the status. The state lives in the program's Run record (task kind, drop flag,
 * checksum list with its last error, counters) and in the tree.
 */
#include "overview/FileOverview.h"

#include "dialogs/RememberedFolder.h"
#include "overview/CommentWindow.h"
#include "overview/FileDialogFilter.h"
#include "overview/FileTreeMenu.h"
#include "icons/ImageList.h"
#include "run/JobTreeModel.h"
#include "shell/WindowText.h"
#include "wizard/WizardPages.h"
#include "base/Text.h"
#include "files/FileInfo.h"
#include "files/FileKind.h"
#include "files/PathHelpers.h"
#include "program/Program.h"
#include "scanning/ChecksumFileSearch.h"
#include "scanning/DirectoryTree.h"
#include "scanning/MissingEntries.h"
#include "scanning/NodePermissionNote.h"
#include "scanning/TreeMarks.h"
#include "scanning/TreeRemoval.h"
#include "scanning/TreeSort.h"
#include "ui_FileOverviewPage.h"

#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>

// The tree model has this page as its parent, and the comment window has the top-level window as
// its parent.
FileOverview::FileOverview(Program& program, WizardPages& pages, JobTree& filesTree, QWidget* window)
    : m_program(program), m_ui(std::make_unique<Ui::FileOverviewPage>()), m_pages(pages), m_filesTree(filesTree),
      m_filesModel(new JobTreeModel(filesTree, this)), m_comments(new CommentWindow(program, window)),
      m_missingFiles(new MissingFilesWindow(program, window))
{
    m_ui->setupUi(this);
    Ui::FileOverviewPage& page = *m_ui;
    page.TreeViewFiles->setModel(m_filesModel);
    QItemSelectionModel* selection = page.TreeViewFiles->selectionModel();
    // A new selection and a new current row both update the permission note, since SelectedEntry
    // reads the current row first.
    connect(selection, &QItemSelectionModel::selectionChanged, this, &FileOverview::ShowSelectedNodePermission);
    connect(selection, &QItemSelectionModel::currentChanged, this, &FileOverview::ShowSelectedNodePermission);
    connect(page.ButtonSelectChecksumFile, &QPushButton::clicked, this, &FileOverview::ChooseChecksumFile);
    connect(page.ButtonDisplayComment, &QPushButton::clicked, this, &FileOverview::ShowComments);
    connect(page.ButtonDisplayMissingFiles, &QToolButton::clicked, this, [this] { ShowMissingFiles(false); });
    connect(page.ButtonSelectDirectory, &QPushButton::clicked, this, &FileOverview::ChooseDirectory);
    connect(page.ButtonImportChecksum, &QPushButton::clicked, this, &FileOverview::ImportChecksumFile);
    connect(page.BitBtnStoreComment, &QPushButton::clicked, this, &FileOverview::StoreComment);
    connect(page.ButtonFilterFiles_SingleMode, &QPushButton::clicked, this, &FileOverview::EditFileSkipList);
    // The filters route Enter in either path field to eventFilter.
    page.FileNameEditSelectChecksumFile->installEventFilter(this);
    page.DirectoryEditSelectDirectory->installEventFilter(this);

    m_treeMenu = new FileTreeMenu(program, *page.TreeViewFiles, *window);
    connect(m_treeMenu, &FileTreeMenu::RemoveSelectedChosen, this, &FileOverview::RemoveSelectedNodes);
    connect(m_treeMenu, &FileTreeMenu::PropertiesChosen, this, &FileOverview::ShowPropertiesOfSelectedNode);
    connect(m_treeMenu, &FileTreeMenu::ShowHiddenChanged, this, &FileOverview::RebuildTree);
    connect(m_treeMenu, &FileTreeMenu::SortingChanged, this, [this] {
        // Turned off, the list stays as it is until it is listed again.
        SortTreeIfChosen();
        TreeChanged();
    });

    connect(m_pages.FileName, &FileNamePage::ChoiceChanged, this, &FileOverview::ApplyFileNameChoice);
    connect(m_pages.FileName, &FileNamePage::NameEdited, this, &FileOverview::CustomFileNameChanged);
    QStyle* style = page.TreeViewFiles->style();
    // Standard style icons, 32 pixels square, for the information note and the error note.
    page.NotifyImage1->setPixmap(style->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    page.NotifyErrorImage->setPixmap(style->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(32, 32));
}

FileOverview::~FileOverview() = default;

void FileOverview::RemoveSidePanel()
{
    // Deleting the panel widget also takes it out of the page's layout.
    delete m_ui->Panel_Page4_Left;
}

void FileOverview::SetCanGoOn(bool canGoOn)
{
    // CanGoOnChanged is emitted on every call, also when the value stays the same.
    m_canGoOn = canGoOn;
    emit CanGoOnChanged();
}

bool FileOverview::SfvLayoutChosen() const
{
    return m_pages.ChecksumType->Layout() == ChecksumLayout::Sfv;
}

void FileOverview::SetStatusPage(OverviewStatus page)
{
    // The enum's values are used as page indices, so their order must match the pages of
    // NotebookBottom.
    m_ui->NotebookBottom->setCurrentIndex(static_cast<int>(page));
}

void FileOverview::Enter()
{
    Ui::FileOverviewPage& page = *m_ui;
    JobFlags& flags = m_program.Run.Flags;
    const FirstPageTexts& texts = m_program.Messages.Page1;
    m_dropsAccepted = true;
    const bool verify = m_pages.VerifyTaskChosen();
    // The task chosen on the first page decides the job kind that the rest of the page reads.
    flags.Kind = verify ? JobKind::Verify : JobKind::Create;
    if (verify) {
        page.LabelPage4_Caption->setText(WindowText(texts.LabelPage1_Caption_verify1));
        page.LabelPage4_Note->setText(WindowText(texts.LabelPage1_Note_Verify1));
    } else {
        page.LabelPage4_Caption->setText(WindowText(texts.LabelPage1_Caption_Create));
        page.LabelPage4_Note->setText(WindowText(texts.LabelPage1_Note_Create1));
        // Creating starts with comment storage disabled; ShowOverviewStatus below enables it again
        // when the SFV layout is chosen.
        page.BitBtnStoreComment->setEnabled(false);
    }
    m_program.Log.Clear();
    m_comments->Clear();
    // The comment of a new file goes with its editor: none is written that cannot be seen.
    if (!verify) {
        m_program.Run.Checksums.Comments.clear();
        m_program.Run.Checksums.HasComment = false;
    }
    m_treeMenu->UpdateItems();
    const OverviewChooser chooser = verify ? OverviewChooser::ChecksumFile : OverviewChooser::Directory;
    page.NotebookTop->setCurrentIndex(static_cast<int>(chooser));
    // Also puts the status bar on the task's page, or on the error when there is one.
    ShowOverviewStatus();
    // Counting after the status lets an empty list disable Next again.
    UpdateItemCount();
    // The fourth MD5 layout lists the folder with its subfolders, the others without it: a folder
    // listed for the other kind of layout is listed again.
    if (!verify && !m_program.Run.Flags.FilesDropped && !m_filesTree.Empty() &&
        m_wholeTreeListed != (m_pages.ChecksumType->Layout() == ChecksumLayout::Md5Tree))
        ReloadDirectoryForCreate();
}

void FileOverview::Clear()
{
    Ui::FileOverviewPage& page = *m_ui;
    // Empties the shared tree and the view, both path fields and the import state, and hides the
    // buttons that only a loaded list needs.
    ClearTree(m_program.Run, m_filesTree);
    TreeChanged();
    page.FileNameEditSelectChecksumFile->clear();
    page.DirectoryEditSelectDirectory->clear();
    page.PermissionImage->hide();
    page.ButtonImportChecksum->hide();
    page.ButtonDisplayMissingFiles->hide();
    m_importFiles = {};
    // Counted in the window's language from the start.
    ShowItemCount(NoItemsText());
}

void FileOverview::SetImages(const ImageList* images)
{
    m_images = images;
    m_filesModel->SetImages(images);
    m_comments->SetImages(images);
    m_missingFiles->SetImages(images);
}

void FileOverview::TreeChanged()
{
    Ui::FileOverviewPage& page = *m_ui;
    // After the reset only the top-level rows are expanded; deeper folders stay closed.
    m_filesModel->Reset();
    for (int row = 0; row < m_filesModel->rowCount(); ++row) page.TreeViewFiles->expand(m_filesModel->index(row, 0));
    // A reset drops the selection without a word; the note about it goes with it.
    page.StaticTextPermissionInfo->clear();
}

void FileOverview::TreeNodesRemoved()
{
    // Counts the folders left, which the file counter leaves out.
    MarkTreeNodes(m_program, m_filesTree);
    TreeChanged();
    UpdateItemCount();
}

void FileOverview::SortTreeIfChosen()
{
    if (!m_program.Config.Get<bool>(Setting::SortFileLists)) return;
    // The wait cursor covers only the tree view, and only while the sort runs.
    const QCursor busy(Qt::WaitCursor);
    m_ui->TreeViewFiles->setCursor(busy);
    SortTreeByText(m_filesTree);
    m_ui->TreeViewFiles->unsetCursor();
}

void FileOverview::UpdateItemCount()
{
    Ui::FileOverviewPage& page = *m_ui;
    const MessageTexts& messages = m_program.Messages;
    const FirstPageTexts& texts = messages.Page1;
    const bool verify = m_pages.VerifyTaskChosen();
    QString count;
    // A tree of one node or none counts as empty. Folders are subtracted from the node count: 5
    // nodes with 2 folders give 3 files, and exactly 1 file takes the singular unit.
    if (m_filesTree.Count() > 1) {
        const auto files = static_cast<std::int64_t>(m_filesTree.Count()) - m_program.Run.Counters.TotalDirs;
        const Msg unit = files == 1 ? Msg::AmountSelectedFile_One : Msg::AmountSelectedFile_More;
        count = QStringLiteral("%1 %2").arg(files).arg(QString::fromStdString(messages.Text(unit)));
        // A refused folder or import keeps Next disabled, also when files are listed.
        SetCanGoOn(!m_program.Run.Checksums.LastError);
        page.LabelPage4_Note->setText(
            WindowText(verify ? texts.LabelPage1_Note_verify2 : texts.LabelPage1_Note_Create2));
    } else {
        count = NoItemsText();
        SetCanGoOn(false);
        page.LabelPage4_Note->setText(
            WindowText(verify ? texts.LabelPage1_Note_Verify1 : texts.LabelPage1_Note_Create1));
    }
    ShowItemCount(count);
}

QString FileOverview::NoItemsText() const
{
    // Zero always takes the plural unit.
    return QStringLiteral("0 ") + QString::fromStdString(m_program.Messages.Text(Msg::AmountSelectedFile_More));
}

void FileOverview::ShowItemCount(const QString& count)
{
    m_ui->StaticTextAmountItems_SingleMode->setText(count);
}

void FileOverview::ChooseChecksumFile()
{
    QLineEdit* chooser = m_ui->FileNameEditSelectChecksumFile;
    const FileDialogTexts& texts = m_program.Messages.Dialogs;
    // The chooser starts in the folder of the path the field shows, or else in the remembered
    // checksum-file folder; cancelling loads nothing.
    const QString name = ChooseFileAtRememberedFolder(
        chooser->window(), m_program.Config, Setting::RecentChecksumFileFolder,
        QString::fromStdString(texts.ChecksumFileDialogTitle),
        ChecksumFileDialogFilter(QString::fromStdString(texts.ChecksumFileFilter)), chooser->text());
    if (!name.isEmpty()) LoadChecksumFileForVerify(name);
}

namespace {

// A path as a location bar takes it: a file URL as its path, "~" for the home folder, and a
// relative path from there.
QString TypedPath(const QString& text)
{
    // The text is trimmed and loses any file scheme. For example, "~/sums/a.sfv" becomes the home
    // folder followed by "/sums/a.sfv", and "sums" becomes "sums" under the home folder.
    QString path = QString::fromStdString(std::string(WithoutFileScheme(text.trimmed().toStdString())));
    if (path.isEmpty()) return path;
    if (path == QStringLiteral("~") || path.startsWith(QStringLiteral("~/"))) path = QDir::homePath() + path.mid(1);
    return QDir::cleanPath(QDir::home().absoluteFilePath(path));
}

} // namespace

bool FileOverview::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses are looked at; every other event goes on to the default filter.
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    auto* field = qobject_cast<QLineEdit*>(watched);
    // Enter is taken only with no modifier other than the keypad one, in a field edited since its
    // text was last set, and holding more than blanks. The load calls setText, which clears the
    // modified flag, so a second Enter without an edit passes through.
    if (!enter || !field || !field->isModified() || field->text().trimmed().isEmpty() ||
        (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return QWidget::eventFilter(watched, event);
    if (field == m_ui->FileNameEditSelectChecksumFile) LoadTypedChecksumFile();
    else LoadTypedDirectory();
    // Returning true consumes the key, so neither the field nor the dialog receives it.
    return true;
}

void FileOverview::LoadTypedChecksumFile()
{
    QLineEdit* field = m_ui->FileNameEditSelectChecksumFile;
    const QString path = TypedPath(field->text());
    if (path.isEmpty()) return;
    field->setText(path);
    const QFileInfo info(path);
    if (!info.exists()) {
        RefuseTypedPath(Msg::TypedFileNotFound, path);
        return;
    }
    // Only a path that exists is remembered.
    RememberFolderOf(m_program.Config, Setting::RecentChecksumFileFolder, path);
    // A folder is taken as a dropped one: the checksum file in it.
    if (info.isDir()) DropNamesForVerify(path);
    else LoadChecksumFileForVerify(path);
}

void FileOverview::LoadTypedDirectory()
{
    QLineEdit* field = m_ui->DirectoryEditSelectDirectory;
    const QString path = TypedPath(field->text());
    if (path.isEmpty()) return;
    field->setText(path);
    // A file where a folder is expected is refused in the same way as a missing path.
    if (!QFileInfo(path).isDir()) {
        RefuseTypedPath(Msg::TypedFolderNotFound, path);
        return;
    }
    RememberFolderOf(m_program.Config, Setting::RecentDirectoryFolder, path);
    LoadDirectoryForCreate(path);
}

void FileOverview::RefuseTypedPath(Msg text, const QString& path)
{
    ChecksumList& checksums = m_program.Run.Checksums;
    // The previous list and its notes are removed, so that only the refusal remains.
    ClearTree(m_program.Run, m_filesTree);
    TreeChanged();
    checksums.AlreadyChecked = false;
    checksums.MissingFiles = false;
    m_ui->ButtonImportChecksum->hide();
    m_importFiles = {};
    // The message text and the path go on two lines of the error note.
    checksums.LastError = FileError{.Kind = FileErrorKind::SelectionRefused,
                                    .Note = m_program.Messages.Text(text) + "\r\n" + path.toStdString()};
    // The empty tree disables Next; ShowOverviewStatus then shows the error page, which keeps Next
    // disabled.
    UpdateItemCount();
    ShowOverviewStatus();
}

void FileOverview::LoadChecksumFileForVerify(const QString& name)
{
    ChecksumList& checksums = m_program.Run.Checksums;
    // The field shows the name as given, while the state keeps the path without a file scheme and
    // its folder without a trailing delimiter.
    const std::string path(WithoutFileScheme(name.toStdString()));
    m_ui->FileNameEditSelectChecksumFile->setText(name);
    checksums.ChecksumFileName = path;
    checksums.ChecksumFileFolder = ExcludeTrailingDelimiter(FolderOf(path));
    // Emptied in the view first, so that nothing half-built is drawn while the list fills.
    ClearTree(m_program.Run, m_filesTree);
    TreeChanged();
    SetStatusPage(OverviewStatus::Scanning);
    // Fills the tree with an empty folder name. m_checkRecord is passed along, and
    // ShowOverviewStatus reads its date and time for the already-checked note.
    ListDirectoryIntoTree(m_program, m_filesTree, "", m_checkRecord);
    SortTreeIfChosen();
    TreeChanged();
    SetStatusPage(OverviewStatus::Verify);
    ShowOverviewStatus();
    // Counted after the status, which enables Next: a checksum file that lists nothing has
    // nothing to verify.
    UpdateItemCount();
    // When the setting says to open comments at once, a file with a comment shows the comment
    // window modally before this returns.
    if (m_program.Config.Get<CommentDisplay>(Setting::CommentDisplay) == CommentDisplay::OpenWindowAtOnce &&
        checksums.HasComment)
        ShowComments();
}

void FileOverview::ShowOverviewStatus()
{
    Ui::FileOverviewPage& page = *m_ui;
    const ChecksumList& checksums = m_program.Run.Checksums;
    const MessageTexts& messages = m_program.Messages;
    // Starts from the task's page with Next enabled; an error below takes both back.
    SetStatusPage(m_pages.VerifyTaskChosen() ? OverviewStatus::Verify : OverviewStatus::Create);
    SetCanGoOn(true);
    page.ButtonDisplayComment->setEnabled(checksums.HasComment);

    const bool notify = checksums.AlreadyChecked || checksums.MissingFiles;
    page.NotifyImage1->setVisible(notify);
    page.LabelNotify->setVisible(notify);
    // Missing files take the note's text over an earlier check, so only one text is shown, while
    // the picture shows for either.
    if (checksums.MissingFiles) {
        page.LabelNotify->setText(WindowText(messages.Text(Msg::MissingFiles)));
    } else if (checksums.AlreadyChecked) {
        page.LabelNotify->setText(WindowText(messages.Text(Msg::Alreadychecked_1) + "\r\n" +
                                             messages.Text(Msg::Alreadychecked_2) + m_checkRecord.DateText + " " +
                                             messages.Text(Msg::Alreadychecked_3) + " " + m_checkRecord.Time));
    }
    page.ButtonDisplayMissingFiles->setVisible(checksums.MissingFiles);

    if (checksums.LastError) {
        SetStatusPage(OverviewStatus::Error);
        page.LabelNotifyError->setText(WindowText(checksums.LastError->Note));
        SetCanGoOn(false);
    }
    // Stays hidden until a node is selected again and ShowSelectedNodePermission shows it.
    page.PermissionImage->hide();
    // Comments exist only in SFV files.
    page.BitBtnStoreComment->setEnabled(SfvLayoutChosen());
}

MissingFilesAnswer FileOverview::ShowMissingFiles(bool withQuit)
{
    // Only an Ok answer with present-files-only chosen removes the missing entries; the answer
    // goes back to the caller either way.
    const MissingFilesAnswer answer = m_missingFiles->ShowMissingFiles(withQuit);
    if (answer == MissingFilesAnswer::Ok && m_missingFiles->PresentFilesOnly()) LeaveOutMissingFiles();
    return answer;
}

void FileOverview::LeaveOutMissingFiles()
{
    LeaveOutMissingEntries(m_program.Run, m_filesTree);
    ShowOverviewStatus();
    // TreeNodesRemoved recounts the folders, redraws and counts, which can enable Next; the check
    // below may disable it again.
    TreeNodesRemoved();
    // A list none of whose files is here leaves nothing to verify.
    if (!HoldsFileEntries(m_filesTree)) SetCanGoOn(false);
}

void FileOverview::ShowComments()
{
    m_comments->exec();
}

const JobEntry* FileOverview::SelectedEntry() const
{
    const QItemSelectionModel* selection = m_ui->TreeViewFiles->selectionModel();
    // Of several selected nodes, the one with the focus speaks.
    QModelIndex selected = selection->currentIndex();
    // When the current row is not selected, the first selected index is used instead, or none.
    if (!selection->isSelected(selected)) {
        const QModelIndexList rows = selection->selectedIndexes();
        selected = rows.isEmpty() ? QModelIndex() : rows.first();
    }
    const std::size_t node = JobTreeModel::NodeOf(selected);
    // A node number outside the tree gives null, which clears the note.
    return node < m_filesTree.Count() ? m_filesTree.Data(node) : nullptr;
}

void FileOverview::ShowSelectedNodePermission()
{
    Ui::FileOverviewPage& page = *m_ui;
    const JobEntry* record = SelectedEntry();
    if (record == nullptr) {
        page.StaticTextPermissionInfo->clear();
        return;
    }
    const NodePermissionNote note =
        DescribeNodePermission(*record, m_program.Config.Get<bool>(Setting::ShowWritePermission), m_program.Messages);
    page.StaticTextPermissionInfo->setText(WindowText(note.Text));
    if (m_images && note.Picture != kNoStateImage) page.PermissionImage->setPixmap(m_images->Picture(note.Picture));
    // kNoStateImage means no picture, so the image is hidden.
    page.PermissionImage->setVisible(note.Picture != kNoStateImage);
}

void FileOverview::DropNames(const QStringList& names)
{
    m_droppedNames = names;
    // The drop flag is set even for an empty drop, which changes nothing else. While the flag is
    // set, Enter does not list the folder again for the other MD5 layout.
    m_program.Run.Flags.FilesDropped = true;
    if (names.isEmpty()) return;
    ClearTree(m_program.Run, m_filesTree);
    TreeChanged();
    // An emptied list leaves nothing to do, also when the drop brings nothing that can be listed.
    UpdateItemCount();
    // A verify takes the first name only: one checksum file, or one folder holding one.
    if (m_pages.VerifyTaskChosen()) DropNamesForVerify(names.first());
    else DropNamesForCreate(names);
}

void FileOverview::DropNamesForVerify(const QString& name)
{
    ChecksumList& checksums = m_program.Run.Checksums;
    m_ui->NotebookTop->setCurrentIndex(static_cast<int>(OverviewChooser::ChecksumFile));
    const FileFacts facts = GetFileInfo(m_program.Config, name.toStdString());
    if (facts.IsDirectory) {
        ChecksumFilesFound found;
        // When the search fails, nothing on the page changes.
        if (!FindChecksumFiles(m_program.Host, facts.FullName, found)) return;
        if (found.MoreThanOne) {
            checksums.LastError = FileError{.Kind = FileErrorKind::SelectionRefused,
                                            .Note = m_program.Messages.Text(Msg::TooManyChecksumFiles)};
            ShowOverviewStatus();
            return;
        }
        // With one SFV and one MD5 file the SFV file is taken.
        const std::string& file = found.OneSfv ? found.SfvFileName : found.Md5FileName;
        LoadChecksumFileForVerify(QString::fromStdString(JoinedPath(facts.FullName, file)));
        return;
    }
    // A file is taken only when its kind is that of a checksum file; anything else is reported
    // through the host, and Next is disabled.
    if (FileKind(facts.FullName) == kKindChecksumFile) {
        // The name is passed on as it was dropped, not as its full name.
        LoadChecksumFileForVerify(name);
        return;
    }
    m_program.Host.ShowError(m_program.Messages.Text(Msg::InvalidFileDropped_2));
    SetCanGoOn(false);
}
