// The file name page of the create task, which follows the File Overview: the name of the new
// checksum file, and the choices of both pages that the create job reads.

#include "overview/FileOverview.h"

#include "wizard/WizardPages.h"
#include "checksumfile/ChecksumLayout.h"
#include "files/FileKind.h"
#include "files/PathHelpers.h"
#include "jobs/ChecksumFileNames.h"
#include "jobs/JobRequests.h"
#include "program/Program.h"
#include "scanning/ChecksumFileExclusion.h"
#include "scanning/TreeMarks.h"
#include "ui_MainWindow.h"

namespace {

// A name this short is no name for a checksum file yet.
constexpr int kShortestCustomName = 4;

} // namespace

ChecksumLayout FileOverview::LayoutChosen() const
{
    return m_pages.ChecksumType->Layout();
}

FileNaming FileOverview::FileNameChoice() const
{
    const Ui::FileNamePage& page = m_pages.FileName;
    if (page.RadioGroupSelectFilename_Item1->isChecked()) return FileNaming::AfterFolder;
    if (page.RadioGroupSelectFilename_Item2->isChecked()) return FileNaming::Custom;
    return FileNaming::AfterFirstFile;
}

void FileOverview::EnterFileNamePage()
{
    Ui::FileNamePage& page = m_pages.FileName;
    JobFlags& flags = m_program.Run.Flags;
    ChecksumList& rec = m_program.Run.Checksums;
    // An import continues the file it read, in that file's layout.
    const bool import = flags.ImportMode;
    page.RadioGroupSelectFilename->setEnabled(!import);
    if (import) {
        page.CustomEditFileName->setText(QString::fromStdString(FileNameOf(rec.ChecksumFileName)));
    } else {
        const std::string destination =
            m_filesTree.Empty() ? std::string() : IncludeTrailingDelimiter(m_filesTree[0].Text);
        page.EditMD5V4DestPath->setText(QString::fromStdString(destination));
        flags.MD5V4DestinationFolder = destination;
        const ListType chosen = m_pages.ChecksumType->ListChosen();
        rec.Layout = chosen.Layout;
        rec.Digest = chosen.Digest;
        flags.Family = rec.Layout == ChecksumLayout::Sfv ? ListFamily::Sfv : ListFamily::Digest;
        ApplyFileNameChoice();
    }
    // The imported file's name shows on the first page, whatever its layout.
    const bool wholeTree = !import && rec.Layout == ChecksumLayout::Md5Tree;
    page.NotebookSingleModeFilename->setCurrentIndex(wholeTree ? 1 : 0);
    // The custom name's length is no matter for the fourth layout's page.
    if (wholeTree) m_window.ButtonNext->setEnabled(true);
}

void FileOverview::ApplyFileNameChoice()
{
    QLineEdit* edit = m_pages.FileName.CustomEditFileName;
    const FileNaming naming = FileNameChoice();
    edit->setReadOnly(naming != FileNaming::Custom);
    if (naming == FileNaming::Custom) {
        edit->setFocus();
        CustomFileNameChanged(edit->text());
        return;
    }
    const auto firstFile = std::find_if(m_filesTree.begin(), m_filesTree.end(), [](const JobTree::Node& node) {
        return node.Data != nullptr && !node.Data->IsFolder;
    });
    if (firstFile == m_filesTree.end()) return;
    ChecksumList& rec = m_program.Run.Checksums;
    // The lists of the longer digests take their digest's extension, as the command line names them.
    const std::string name = ApplyChecksumExtension(
        rec, DefaultChecksumFileName(naming, firstFile->Text, SfvLayoutChosen(), rec.ChecksumFileFolder));
    edit->setText(QString::fromStdString(name));
    // Also when the text stayed the same: the folder may be another.
    CustomFileNameChanged(edit->text());
}

void FileOverview::CustomFileNameChanged(const QString& name)
{
    ChecksumList& rec = m_program.Run.Checksums;
    rec.ChecksumFileName = IncludeTrailingDelimiter(rec.ChecksumFileFolder) + name.toStdString();
    m_window.ButtonNext->setEnabled(name.size() >= kShortestCustomName);
}

CreateRequest FileOverview::CreateRequestChosen() const
{
    const Ui::FileNamePage& page = m_pages.FileName;
    const RunState& run = m_program.Run;
    CreateRequest request;
    request.Files = &m_filesTree;
    request.Layout = run.Checksums.Layout;
    request.Naming = FileNameChoice();
    request.CustomFileName = page.CustomEditFileName->text().toStdString();
    request.TreeFileFolder = page.EditMD5V4DestPath->text().toStdString();
    // An imported file of the fourth layout is continued under its own name.
    request.TreeFileName =
        run.Flags.ImportMode ? FileNameOf(run.Checksums.ChecksumFileName) : page.EditMD5V4Name->text().toStdString();
    request.Continue = run.Flags.ImportMode;
    return request;
}

void FileOverview::LeaveOutNewChecksumFile(const CreateRequest& request)
{
    if (m_program.Run.Checksums.Layout != ChecksumLayout::Md5Tree || m_filesTree.Empty()) return;
    const std::string file = IncludeTrailingDelimiter(m_filesTree[0].Text) + request.TreeFileName;
    if (LeaveOutChecksumFile(m_program.Run, m_filesTree, file) == 0) return;
    MarkTreeNodes(m_program, m_filesTree);
    TreeChanged();
}
