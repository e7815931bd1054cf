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

namespace {} // namespace

ChecksumLayout FileOverview::LayoutChosen() const
{
    return m_pages.ChecksumType->Layout();
}

void FileOverview::EnterFileNamePage()
{
    FileNamePage& page = *m_pages.FileName;
    JobFlags& flags = m_program.Run.Flags;
    ChecksumList& rec = m_program.Run.Checksums;
    // An import continues the file it read, in that file's layout.
    const bool import = flags.ImportMode;
    if (import) {
        page.ShowName(QString::fromStdString(FileNameOf(rec.ChecksumFileName)));
    } else {
        const std::string destination =
            m_filesTree.Empty() ? std::string() : IncludeTrailingDelimiter(m_filesTree[0].Text);
        page.SetTreeFolder(QString::fromStdString(destination));
        flags.MD5V4DestinationFolder = destination;
        const ListType chosen = m_pages.ChecksumType->ListChosen();
        rec.Layout = chosen.Layout;
        rec.Digest = chosen.Digest;
        flags.Family = rec.Layout == ChecksumLayout::Sfv ? ListFamily::Sfv : ListFamily::Digest;
        ApplyFileNameChoice();
    }
    // The imported file's name shows on the first page, whatever its layout.
    const bool wholeTree = !import && rec.Layout == ChecksumLayout::Md5Tree;
    page.ShowTreeFields(wholeTree);
}

void FileOverview::ApplyFileNameChoice()
{
    FileNamePage& page = *m_pages.FileName;
    const FileNaming naming = page.Choice();
    page.SetNameEditable(naming == FileNaming::Custom);
    if (naming == FileNaming::Custom) {
        page.FocusName();
        CustomFileNameChanged(page.Name());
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
    page.ShowName(QString::fromStdString(name));
    // Also when the text stayed the same: the folder may be another.
    CustomFileNameChanged(page.Name());
}

void FileOverview::CustomFileNameChanged(const QString& name)
{
    ChecksumList& rec = m_program.Run.Checksums;
    rec.ChecksumFileName = IncludeTrailingDelimiter(rec.ChecksumFileFolder) + name.toStdString();
}

CreateRequest FileOverview::CreateRequestChosen() const
{
    const FileNamePage& page = *m_pages.FileName;
    const RunState& run = m_program.Run;
    CreateRequest request;
    request.Files = &m_filesTree;
    request.File.Layout = run.Checksums.Layout;
    request.File.Naming = page.Choice();
    request.File.CustomFileName = page.Name().toStdString();
    request.File.TreeFileFolder = page.TreeFolder().toStdString();
    // An imported file of the fourth layout is continued under its own name.
    request.File.TreeFileName =
        run.Flags.ImportMode ? FileNameOf(run.Checksums.ChecksumFileName) : page.TreeFileName().toStdString();
    request.Continue = run.Flags.ImportMode;
    return request;
}

void FileOverview::LeaveOutNewChecksumFile(const CreateRequest& request)
{
    if (m_program.Run.Checksums.Layout != ChecksumLayout::Md5Tree || m_filesTree.Empty()) return;
    const std::string file = IncludeTrailingDelimiter(m_filesTree[0].Text) + request.File.TreeFileName;
    if (LeaveOutChecksumFile(m_program.Run, m_filesTree, file) == 0) return;
    MarkTreeNodes(m_program, m_filesTree);
    TreeChanged();
}
