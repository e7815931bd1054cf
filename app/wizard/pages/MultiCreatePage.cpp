/*
 * The Tools page that chooses the type and naming of the checksum files a Tools create writes.
 * Choices builds a ToolsCreate from the type box, the tag box, the naming buttons and the fields
 * for the tree layout. LayoutChanged re-shows the page after a change of type or tags: the tree
 * fields or the per-folder name, the MD5 info button, whether the tag box is enabled, and the
 * note. Enter must run on each visit, since CanGoOn depends on the number of trees it is given and
 * the note is captured on the first visit.
 */
#include "wizard/pages/MultiCreatePage.h"

#include "overview/FilterHelpDialog.h"
#include "shell/WindowText.h"
#include "checksumfile/ListTypeOptions.h"
#include "files/PathHelpers.h"
#include "settings/MessageTexts.h"
#include "ui_MultiCreatePage.h"

#include <iterator>

namespace {

// The items of the type box, in their order, by the names the command line gives them.
constexpr const char* kTypes[] = {"sfv", "md5v1", "md5v2", "md5v3", "md5v4", "sha1", "sha256", "sha512", "blake2b"};

// Index values of FileNameNotebook's pages; the order must match the form.
enum class NamePage { PerFolder = 0, OneFileForTheTree = 1 };

} // namespace

MultiCreatePage::MultiCreatePage(const MessageTexts& messages, QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::MultiCreatePage>()), m_messages(messages)
{
    m_ui->setupUi(this);
    Ui::MultiCreatePage& page = *m_ui;
    connect(page.ComboBox1, &QComboBox::currentIndexChanged, this, &MultiCreatePage::LayoutChanged);
    connect(page.CheckBoxBsdTags_MultiMode, &QCheckBox::toggled, this, &MultiCreatePage::LayoutChanged);
    for (QRadioButton* radio : {page.RadioGroupSelectMultiFilename_Item0, page.RadioGroupSelectMultiFilename_Item1,
                                page.RadioGroupSelectMultiFilename_Item2})
        connect(radio, &QRadioButton::clicked, this, &MultiCreatePage::NamingChanged);
    connect(page.BitBtnMD5Info2, &QPushButton::clicked, this, &MultiCreatePage::ShowLayoutInfo);
    connect(page.ButtonShowProtocol_MultiCreate, &QPushButton::clicked, this, &MultiCreatePage::ShowProtocolChosen);
    // m_note is still empty here, so this first call leaves the note label alone and only lays out
    // the rest.
    LayoutChanged();
}

MultiCreatePage::~MultiCreatePage() = default;

void MultiCreatePage::Enter(const QString& firstTree, int trees)
{
    Ui::MultiCreatePage& page = *m_ui;
    // CanGoOn reads the count, so it is stored before LayoutChanged runs.
    m_trees = trees;
    // Captured once, on the first visit, before LayoutChanged may overwrite the label with the
    // refusal text, so the layout's own note can be put back later.
    if (m_note.isEmpty()) m_note = page.LabelPage19_Note->text();
    page.EditMD5V4DestinationPath->setText(
        firstTree.isEmpty() ? QString() : QString::fromStdString(IncludeTrailingDelimiter(firstTree.toStdString())));
    // Goes back to the first item, SFV. The index-change signal calls LayoutChanged only when the
    // index actually changes.
    page.ComboBox1->setCurrentIndex(0);
    // Called again so that a new tree count takes effect even when the type box was already at
    // index 0.
    LayoutChanged();
}

void MultiCreatePage::LayoutChanged()
{
    Ui::MultiCreatePage& page = *m_ui;
    // Reads the layout through Choices, so a disabled tag box is already ignored here.
    const ChecksumLayout layout = Choices().File.Layout;
    const bool tree = layout == ChecksumLayout::Md5Tree;
    page.FileNameNotebook->setCurrentIndex(static_cast<int>(tree ? NamePage::OneFileForTheTree : NamePage::PerFolder));
    // The info tells the MD5 layouts apart; tag lines are written only for the longer digests.
    page.BitBtnMD5Info2->setVisible(layout >= ChecksumLayout::Md5Plain && layout <= ChecksumLayout::Md5Tree);
    page.CheckBoxBsdTags_MultiMode->setEnabled(ListTypeOfOptions(TypeName(), true).Layout != ChecksumLayout::None);
    if (!m_note.isEmpty())
        page.LabelPage19_Note->setText(CanGoOn() ? m_note : WindowText(m_messages.Text(Msg::Md5TreeOneFolderOnly)));
    emit CanGoOnChanged();
}

void MultiCreatePage::NamingChanged()
{
    const bool custom = m_ui->RadioGroupSelectMultiFilename_Item2->isChecked();
    m_ui->CustomEditFileName1->setEnabled(custom);
    // The focus moves into the field only when switching to a custom name.
    if (custom) m_ui->CustomEditFileName1->setFocus();
}

void MultiCreatePage::ShowLayoutInfo()
{
    // A modal help dialog on the page's window, created fresh on each click and gone on return.
    FilterHelpDialog help(window());
    help.Clear();
    help.AddParagraphs({m_messages.Text(Msg::Type1), m_messages.Text(Msg::Type2), m_messages.Text(Msg::Type3),
                        m_messages.Text(Msg::Type4)});
    help.exec();
}

ToolsCreate MultiCreatePage::Choices() const
{
    const Ui::MultiCreatePage& page = *m_ui;
    ToolsCreate choices;
    NewChecksumFile& file = choices.File;
    const bool tagged = page.CheckBoxBsdTags_MultiMode->isEnabled() && page.CheckBoxBsdTags_MultiMode->isChecked();
    const ListType type = ListTypeOfOptions(TypeName(), tagged);
    file.Layout = type.Layout;
    // SFV always uses CRC32, whatever digest ListTypeOfOptions reports for it.
    choices.Digest = type.Layout == ChecksumLayout::Sfv ? HashKind::Crc32 : type.Digest;
    file.Naming = page.RadioGroupSelectMultiFilename_Item2->isChecked()   ? FileNaming::Custom
                  : page.RadioGroupSelectMultiFilename_Item1->isChecked() ? FileNaming::AfterFolder
                                                                          : FileNaming::AfterFirstFile;
    file.CustomFileName = page.CustomEditFileName1->text().toStdString();
    // Only the first option asks; any other choice replaces without asking.
    choices.IfExists = page.RadioGroupFileExistsOptions_Item0->isChecked() ? ExistingFile::Ask : ExistingFile::Replace;
    const std::string folder = page.EditMD5V4DestinationPath->text().toStdString();
    // Same rule as Enter: the delimiter is added only to a non-empty folder.
    file.TreeFileFolder = folder.empty() ? folder : IncludeTrailingDelimiter(folder);
    file.TreeFileName = page.EditMD5v4FileName->text().toStdString();
    return choices;
}

const char* MultiCreatePage::TypeName() const
{
    const int item = m_ui->ComboBox1->currentIndex();
    // Any index outside kTypes, such as -1 for an empty box, falls back to "sfv".
    return item >= 0 && item < static_cast<int>(std::size(kTypes)) ? kTypes[item] : kTypes[0];
}

bool MultiCreatePage::CanGoOn() const
{
    // The tree layout passes only for at most one tree: 0 or 1 trees is allowed, 2 is refused.
    return Choices().File.Layout != ChecksumLayout::Md5Tree || m_trees <= 1;
}
