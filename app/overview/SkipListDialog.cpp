/*
 * Edits one of two skip lists, directories or files, in one dialog whose texts and control names
 * come from the design picked by its kind. The list lives in m_list: LoadList reads it from the
 * configuration, Run takes a snapshot into m_backup, and every edit changes m_list and then
 * redraws the list box from it. Run shows whatever m_list holds, so the stored list appears only
 * after LoadList. OK saves the list with its switch and answers Accepted, or Rebuild when the list
 * is switched off or an entry was deleted; Cancel restores the snapshot.
 */
#include "overview/SkipListDialog.h"

#include "overview/FilterHelpDialog.h"
#include "icons/ImageList.h"
#include "shell/WindowText.h"
#include "files/PathHelpers.h"
#include "program/Program.h"
#include "ui_SkipListDialog.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QSignalBlocker>

namespace {

// Slot of the image list whose icon goes on the Cancel button.
constexpr int kCancelPicture = 25;

// What differs between the two dialogs: their texts, where the language file keeps them, and
// the names by which the controls are known.
struct SkipListDesign {
    // Section of the language file holding this dialog's texts.
    const char* Section;
    const char* Caption;
    const char* Label;
    const char* ChooserTitle;
    // Language key of the chooser title, which replaces ChooserTitle once a language is loaded.
    const char* ChooserTitleKey;
    // The shared list box and switch get these object names, so each dialog's controls are known
    // by their own names.
    const char* ListName;
    const char* SwitchName;
    // Message shown in the input box of Add and Edit.
    Msg Prompt;
    // Only the files dialog gets button tooltips, both the English ones and those from the
    // language file.
    bool WithHints;
};

const SkipListDesign& DesignOf(SkipListKind kind)
{
    static const SkipListDesign directories{"DirectoryFilterlist",
                                            "Filterlist - Directorys",
                                            "The following directorys will be filtered :",
                                            "Select Directory for skip",
                                            "DirectoryTitle",
                                            "ListBoxSkip",
                                            "CheckBoxSkiplistEnabled",
                                            Msg::DirectoryFilterlist_InputText,
                                            false};
    // The file chooser has an empty built-in title; only a loaded language gives it one.
    static const SkipListDesign files{"FileFilterlist",
                                      "Filterlist - Files",
                                      "The following files will be filtered out :",
                                      "",
                                      "FileOpenTitle",
                                      "ListBoxFilter",
                                      "CheckBoxFilterlistenabled",
                                      Msg::FileFilterlist_InputText,
                                      true};
    // Any kind other than Directories gets the files design.
    return kind == SkipListKind::Directories ? directories : files;
}

} // namespace

SkipListDialog::SkipListDialog(Program& program, SkipListKind kind, QWidget* parent)
    : QDialog(parent), m_program(program), m_kind(kind), m_ui(std::make_unique<Ui::SkipListDialog>())
{
    m_ui->setupUi(this);
    const SkipListDesign& design = DesignOf(kind);
    setWindowTitle(QString::fromLatin1(design.Caption));
    m_ui->Label1->setText(QString::fromLatin1(design.Label));
    // The list's accessible name follows the label, here and again when a language is applied.
    m_ui->ListBoxSkip->setAccessibleName(m_ui->Label1->text());
    m_ui->ListBoxSkip->setObjectName(QString::fromLatin1(design.ListName));
    m_ui->CheckBoxSkiplistEnabled->setObjectName(QString::fromLatin1(design.SwitchName));
    m_chooserTitle = QString::fromLatin1(design.ChooserTitle);
    if (design.WithHints) {
        m_ui->ButtonAdd->setToolTip(QStringLiteral("This let you add filenames or file extensions to the list which "
                                                   "should not be included in the filebrowser list"));
        m_ui->ButtonEdit->setToolTip(QStringLiteral("Edit an existing filter rule"));
        m_ui->ButtonDelete->setToolTip(QStringLiteral("Delete an exiting filter rule"));
        m_ui->ButtonBrowse->setToolTip(
            QStringLiteral("Select a file and add them to the list according to its extension"));
        m_ui->ButtonOk->setToolTip(QStringLiteral("Apply changes and close the filter dialog"));
        m_ui->ButtonCancel->setToolTip(QStringLiteral("Do not apply changes and close the dialog window"));
    }

    // The switch enables or disables the panel as soon as it is toggled; a selection change in the
    // list enables the entry buttons.
    connect(m_ui->CheckBoxSkiplistEnabled, &QCheckBox::toggled, this, &SkipListDialog::ApplySwitch);
    connect(m_ui->ListBoxSkip, &QListWidget::itemSelectionChanged, this, &SkipListDialog::UpdateEntryButtons);
    connect(m_ui->ButtonAdd, &QPushButton::clicked, this, &SkipListDialog::AddEntry);
    connect(m_ui->ButtonEdit, &QPushButton::clicked, this, &SkipListDialog::EditEntry);
    connect(m_ui->ButtonDelete, &QPushButton::clicked, this, &SkipListDialog::DeleteEntry);
    connect(m_ui->ButtonBrowse, &QPushButton::clicked, this, &SkipListDialog::BrowseForEntry);
    connect(m_ui->BitBtnInfo, &QPushButton::clicked, this, &SkipListDialog::ShowHelp);
    connect(m_ui->ButtonOk, &QPushButton::clicked, this, &SkipListDialog::Accept);
    connect(m_ui->ButtonCancel, &QPushButton::clicked, this, &SkipListDialog::reject);
}

SkipListDialog::~SkipListDialog() = default;

// Reads the stored list into m_list and shows it; Run reads only the switch from the
// configuration, not the list.
void SkipListDialog::LoadList()
{
    LoadSkipList(m_program.Config, m_kind, m_list);
    ShowList();
}

SkipListDialogResult SkipListDialog::Run()
{
    // The changed mark is reset on each run, so a delete in an earlier, cancelled run does not
    // force a rebuild.
    m_changed = false;
    ShowList();
    // Edit and Delete start off while nothing is selected; a selection turns them on.
    m_ui->ButtonEdit->setEnabled(false);
    m_ui->ButtonDelete->setEnabled(false);
    {
        // The rule is applied below even when the tick does not change.
        const QSignalBlocker quiet(m_ui->CheckBoxSkiplistEnabled);
        m_ui->CheckBoxSkiplistEnabled->setChecked(SkipListEnabled(m_program.Config, m_kind));
    }
    ApplySwitch();
    ApplyTexts();
    // The snapshot is taken after the list is shown and before exec, so Cancel returns to the list
    // as it was at this call.
    m_backup = m_list;
    if (m_images) m_ui->ButtonCancel->setIcon(m_images->Icon(kCancelPicture));
    // Accept and reject end the dialog with the enum's values, which are mapped back here; any
    // other code counts as cancelled.
    switch (exec()) {
    case static_cast<int>(SkipListDialogResult::Accepted): return SkipListDialogResult::Accepted;
    case static_cast<int>(SkipListDialogResult::Rebuild): return SkipListDialogResult::Rebuild;
    default: return SkipListDialogResult::Cancelled;
    }
}

void SkipListDialog::reject()
{
    // Cancel, Escape and closing the window all reach this method, which puts the snapshot back so
    // m_list keeps no unsaved edits after a cancel.
    m_list = m_backup;
    ShowList();
    done(static_cast<int>(SkipListDialogResult::Cancelled));
}

void SkipListDialog::ApplyTexts()
{
    Language& language = m_program.Lang;
    // Without a loaded language the design's English texts stay.
    if (!language.LanguageLoaded) return;
    const SkipListDesign& design = DesignOf(m_kind);
    const auto text = [&language, &design](const char* key) {
        return WindowText(language.LangText(design.Section, key));
    };
    setWindowTitle(text("Caption"));
    m_ui->CheckBoxSkiplistEnabled->setText(text("CheckBoxSkiplistEnabled"));
    m_ui->Label1->setText(text("Label1"));
    m_ui->ListBoxSkip->setAccessibleName(m_ui->Label1->text());
    const std::pair<QPushButton*, const char*> buttons[] = {
        {m_ui->ButtonAdd, "ButtonAdd"},       {m_ui->ButtonEdit, "ButtonEdit"}, {m_ui->ButtonDelete, "ButtonDelete"},
        {m_ui->ButtonBrowse, "ButtonBrowse"}, {m_ui->ButtonOk, "ButtonOK"},     {m_ui->ButtonCancel, "ButtonCancel"},
    };
    for (const auto& [button, key] : buttons) {
        button->setText(text(key));
        // A hint's key is the button's key with Hint added, so ButtonAdd gives ButtonAddHint.
        if (design.WithHints) button->setToolTip(text((std::string(key) + "Hint").c_str()));
    }
    // Replaces the built-in chooser title, which is empty for the files dialog.
    m_chooserTitle = text(design.ChooserTitleKey);
}

void SkipListDialog::ShowList()
{
    // Filling the list is no choice of the user's.
    const QSignalBlocker quiet(m_ui->ListBoxSkip);
    m_ui->ListBoxSkip->clear();
    for (const std::string& entry : m_list) m_ui->ListBoxSkip->addItem(QString::fromStdString(entry));
}

void SkipListDialog::ApplySwitch()
{
    const bool on = m_ui->CheckBoxSkiplistEnabled->isChecked();
    // Switched off, the whole panel of list and buttons is disabled; for the directories list OK
    // is also enabled then.
    m_ui->Panel1->setEnabled(on);
    if (!on && m_kind == SkipListKind::Directories) m_ui->ButtonOk->setEnabled(true);
}

void SkipListDialog::UpdateEntryButtons()
{
    // Any selection change enables all three buttons; Edit and Delete check the current row
    // themselves before acting.
    m_ui->ButtonEdit->setEnabled(true);
    m_ui->ButtonDelete->setEnabled(true);
    m_ui->ButtonBrowse->setEnabled(true);
}

std::string SkipListDialog::AskForEntry(const std::string& text)
{
    QInputDialog input(this);
    input.setWindowTitle(WindowText(m_program.Messages.Text(Msg::NewFilter_Caption)));
    input.setLabelText(WindowText(m_program.Messages.Text(DesignOf(m_kind).Prompt)));
    input.setTextValue(QString::fromStdString(text));
    // A cancelled input gives an empty text, which callers treat as no entry, just like an
    // accepted empty text.
    if (input.exec() != QDialog::Accepted) return {};
    return input.textValue().toStdString();
}

void SkipListDialog::AddEntry()
{
    const std::string entry = AskForEntry({});
    // The entry is appended without any check for duplicates.
    if (!entry.empty()) {
        m_list.push_back(entry);
        ShowList();
    }
    // For directories a list that is not empty enables Delete and OK, even when nothing was added
    // this time.
    if (m_kind == SkipListKind::Directories && !m_list.empty()) {
        m_ui->ButtonDelete->setEnabled(true);
        m_ui->ButtonOk->setEnabled(true);
    }
}

void SkipListDialog::EditEntry()
{
    const int row = m_ui->ListBoxSkip->currentRow();
    // A row outside the list, such as -1 when no row is current, does nothing.
    if (row < 0 || static_cast<std::size_t>(row) >= m_list.size()) return;
    const std::string entry = AskForEntry(m_list[static_cast<std::size_t>(row)]);
    if (entry.empty()) return;
    m_list[static_cast<std::size_t>(row)] = entry;
    ShowList();
    // The list was rebuilt, so the edited row is selected again, without sending the selection
    // signal.
    const QSignalBlocker quiet(m_ui->ListBoxSkip);
    m_ui->ListBoxSkip->setCurrentRow(row);
}

void SkipListDialog::DeleteEntry()
{
    const int row = m_ui->ListBoxSkip->currentRow();
    if (row < 0 || static_cast<std::size_t>(row) >= m_list.size()) return;
    // A delete marks the list changed, which makes OK answer Rebuild.
    m_list.erase(m_list.begin() + row);
    ShowList();
    // Edit and Delete stay off until the next selection.
    m_ui->ButtonDelete->setEnabled(false);
    m_ui->ButtonEdit->setEnabled(false);
    m_changed = true;
}

void SkipListDialog::BrowseForEntry()
{
    std::string entry;
    if (m_kind == SkipListKind::Directories) {
        // Cancelling the chooser gives an empty path and adds nothing.
        const QString folder = QFileDialog::getExistingDirectory(this, m_chooserTitle);
        if (folder.isEmpty()) return;
        // The folder's own name, as a tree shows it, without what looks like an extension.
        entry = NameWithoutExtension(ExcludeTrailingDelimiter(folder.toStdString()));
    } else {
        const QString start = QString::fromStdString(m_program.Run.Checksums.ChecksumFileFolder);
        const QString file = QFileDialog::getOpenFileName(this, m_chooserTitle, start);
        if (file.isEmpty()) return;
        // A file adds a star followed by the chosen file's extension, so the rule covers every
        // file of that kind rather than the one file.
        entry = '*';
        entry += ExtensionOf(file.toStdString());
    }
    // A folder name that comes out empty adds nothing; a file always gives at least the star.
    if (entry.empty()) return;
    m_list.push_back(entry);
    ShowList();
}

void SkipListDialog::ShowHelp()
{
    const MessageTexts& texts = m_program.Messages;
    // The help shows four message texts as paragraphs, with nothing from this dialog's list.
    FilterHelpDialog help(this);
    help.Clear();
    help.AddParagraphs({texts.Text(Msg::FilterlistHelp_Label1), texts.Text(Msg::FilterlistHelp_Label2),
                        texts.Text(Msg::FilterlistHelp_Label3), texts.Text(Msg::FilterlistHelp_Label4)});
    help.exec();
}

void SkipListDialog::Accept()
{
    const bool on = m_ui->CheckBoxSkiplistEnabled->isChecked();
    // The list and its switch are saved whatever the answer. Switched on with nothing deleted
    // gives Accepted; switched off, or on after a delete, gives Rebuild.
    SaveSkipList(m_program.Config, m_kind, m_list, on);
    // A list switched off or shortened must give back what it kept out: the tree is built anew.
    done(static_cast<int>(on && !m_changed ? SkipListDialogResult::Accepted : SkipListDialogResult::Rebuild));
}
