/*
 * The create task's page for naming the checksum file. Three radio buttons choose how the name is
 * made; a name field is edited directly or filled through ShowName. For the tree layout, a second
 * notebook page with folder and file fields is shown instead. CanGoOnChanged fires whenever the
 * typed name or the notebook page changes, and CanGoOn then tells whether Next may be pressed.
 */
#include "wizard/pages/FileNamePage.h"

#include "ui_FileNamePage.h"

namespace {

// A name this short is no name for a checksum file yet.
constexpr int kShortestName = 4;

// The pages of NotebookSingleModeFilename.
constexpr int kNamePage = 0;
// The index order must match the pages of NotebookSingleModeFilename in the form.
constexpr int kTreePage = 1;

} // namespace

FileNamePage::FileNamePage(QWidget* parent) : QWidget(parent), m_ui(std::make_unique<Ui::FileNamePage>())
{
    m_ui->setupUi(this);
    for (QRadioButton* choice : {m_ui->RadioGroupSelectFilename_Item0, m_ui->RadioGroupSelectFilename_Item1,
                                 m_ui->RadioGroupSelectFilename_Item2}) {
        // Each switch toggles two buttons, one off and one on; filtering on `checked` emits
        // ChoiceChanged once per switch.
        connect(choice, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked) emit ChoiceChanged();
        });
    }
    connect(m_ui->CustomEditFileName, &QLineEdit::textChanged, this, [this](const QString& name) {
        emit NameEdited(name);
        // Every keystroke can cross the kShortestName threshold, so the Next state is re-asked
        // each time.
        emit CanGoOnChanged();
    });
}

FileNamePage::~FileNamePage() = default;

void FileNamePage::Reset()
{
    // The exclusive group unchecks the other two buttons, and the toggled handler emits
    // ChoiceChanged if the choice changes.
    m_ui->RadioGroupSelectFilename_Item0->setChecked(true);
}

FileNaming FileNamePage::Choice() const
{
    if (m_ui->RadioGroupSelectFilename_Item1->isChecked()) return FileNaming::AfterFolder;
    if (m_ui->RadioGroupSelectFilename_Item2->isChecked()) return FileNaming::Custom;
    // With neither of the other two checked, the choice falls back to the first file.
    return FileNaming::AfterFirstFile;
}

void FileNamePage::SetImport(bool import)
{
    // Both the choice and the name box are disabled for an import, so neither can change the name.
    m_ui->RadioGroupSelectFilename->setEnabled(!import);
    m_ui->GroupBoxCustomFileName->setEnabled(!import);
}

QString FileNamePage::Name() const
{
    return m_ui->CustomEditFileName->text();
}

void FileNamePage::ShowName(const QString& name)
{
    m_ui->CustomEditFileName->setText(name);
}

void FileNamePage::SetNameEditable(bool editable)
{
    // A read-only field still shows the name and emits textChanged when ShowName sets it.
    m_ui->CustomEditFileName->setReadOnly(!editable);
}

void FileNamePage::FocusName()
{
    m_ui->CustomEditFileName->setFocus();
}

void FileNamePage::ShowTreeFields(bool tree)
{
    m_ui->NotebookSingleModeFilename->setCurrentIndex(tree ? kTreePage : kNamePage);
    // Switching to the tree fields lifts the name length rule, so the Next state changes with it.
    emit CanGoOnChanged();
}

QString FileNamePage::TreeFolder() const
{
    return m_ui->EditMD5V4DestPath->text();
}

void FileNamePage::SetTreeFolder(const QString& folder)
{
    m_ui->EditMD5V4DestPath->setText(folder);
}

QString FileNamePage::TreeFileName() const
{
    return m_ui->EditMD5V4Name->text();
}

bool FileNamePage::CanGoOn() const
{
    // The tree page always passes. Otherwise 4 characters is the least: "a.md" passes, "abc" does
    // not.
    return m_ui->NotebookSingleModeFilename->currentIndex() == kTreePage || Name().size() >= kShortestName;
}
