// The file name page of the create task, which follows the File Overview: the name of the new
// checksum file, and the choices of both pages that the create job reads.

#include "overview/FileOverview.h"

#include "wizard/WizardPages.h"
#include "checksumfile/ChecksumLayout.h"
#include "files/FileKind.h"
#include "files/PathHelpers.h"
#include "jobs/ChecksumFileNames.h"
#include "jobs/JobChoices.h"
#include "program/Program.h"
#include "scanning/ChecksumFileExclusion.h"
#include "scanning/TreeMarks.h"

namespace {

// The name of DefaultChecksumFileName's modes.
constexpr int kNameAfterFile = 1;
constexpr int kNameAfterFolder = 2;

// The file name choice as the create job numbers it.
int FileNameChoiceIndex(FileNameChoice choice)
{
    switch (choice) {
    case FileNameChoice::AfterFirstFile: return 0;
    case FileNameChoice::AfterFolder: return 1;
    case FileNameChoice::Custom: return 2;
    }
    return 0;
}

} // namespace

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
        flags.SfvMode = rec.Layout == ChecksumLayout::Sfv;
        flags.Md5Mode = !flags.SfvMode;
        ApplyFileNameChoice();
    }
    // The imported file's name shows on the first page, whatever its layout.
    const bool wholeTree = !import && rec.Layout == ChecksumLayout::Md5Tree;
    page.ShowTreeFields(wholeTree);
}

void FileOverview::ApplyFileNameChoice()
{
    FileNamePage& page = *m_pages.FileName;
    const FileNameChoice choice = page.Choice();
    page.SetNameEditable(choice == FileNameChoice::Custom);
    if (choice == FileNameChoice::Custom) {
        page.FocusName();
        CustomFileNameChanged(page.Name());
        return;
    }
    const auto firstFile = std::find_if(m_filesTree.begin(), m_filesTree.end(), [](const JobTree::Node& node) {
        return node.Data != nullptr && !node.Data->IsFolder;
    });
    if (firstFile == m_filesTree.end()) return;
    const int mode = choice == FileNameChoice::AfterFirstFile ? kNameAfterFile : kNameAfterFolder;
    ChecksumList& rec = m_program.Run.Checksums;
    // The lists of the longer digests take their digest's extension, as the command line names them.
    const std::string name = ApplyChecksumExtension(
        rec, DefaultChecksumFileName(mode, firstFile->Text, SfvLayoutChosen(), rec.ChecksumFileFolder));
    page.ShowName(QString::fromStdString(name));
    // Also when the text stayed the same: the folder may be another.
    CustomFileNameChanged(page.Name());
}

void FileOverview::CustomFileNameChanged(const QString& name)
{
    ChecksumList& rec = m_program.Run.Checksums;
    rec.ChecksumFileName = IncludeTrailingDelimiter(rec.ChecksumFileFolder) + name.toStdString();
}

void FileOverview::FillCreateChoices(JobChoices& choices) const
{
    const FileNamePage& page = *m_pages.FileName;
    const RunState& run = m_program.Run;
    choices.RadioSFV = SfvLayoutChosen();
    choices.SelectFilename = FileNameChoiceIndex(page.Choice());
    choices.FileTypeBox = LayoutChoiceIndex(run.Checksums.Layout);
    choices.CustomFileName = page.Name().toStdString();
    choices.MD5V4DestinationPath = page.TreeFolder().toStdString();
    // An imported file of the fourth layout is continued under its own name.
    choices.MD5V4Name =
        run.Flags.ImportMode ? FileNameOf(run.Checksums.ChecksumFileName) : page.TreeFileName().toStdString();
}

void FileOverview::LeaveOutNewChecksumFile(const JobChoices& choices)
{
    if (m_program.Run.Checksums.Layout != ChecksumLayout::Md5Tree || m_filesTree.Empty()) return;
    const std::string file = IncludeTrailingDelimiter(m_filesTree[0].Text) + choices.MD5V4Name;
    if (LeaveOutChecksumFile(m_program.Run, m_filesTree, file) == 0) return;
    MarkTreeNodes(m_program, m_filesTree);
    TreeChanged();
}
