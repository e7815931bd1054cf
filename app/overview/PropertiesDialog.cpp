/*
 * Fills one modal dialog with what the record of a tree node says and what the file system reports
 * for its path. ShowNodeProperties first copies the record into m_entry, since the kind text, the
 * right boxes and the permission note all read that copy. It then sets the texts, chooses the page
 * for a present or a missing file, applies the language texts and runs the dialog. The right boxes
 * only show the record: any toggle sets them back from m_entry. Pictures come from the optional
 * image list and are left out without one.
 */
#include "overview/PropertiesDialog.h"

#include "icons/ImageList.h"
#include "shell/AccessibleNames.h"
#include "shell/WindowText.h"
#include "files/FileInfo.h"
#include "files/FileKind.h"
#include "files/PathHelpers.h"
#include "program/Program.h"
#include "scanning/JobEntryFactory.h"
#include "scanning/NodePermissionNote.h"
#include "scanning/TreeMarks.h"
#include "ui_PropertiesDialog.h"

#include <QSignalBlocker>

PropertiesDialog::PropertiesDialog(Program& program, const ImageList* images, QWidget* parent)
    : QDialog(parent), m_program(program), m_images(images), m_ui(std::make_unique<Ui::PropertiesDialog>())
{
    m_ui->setupUi(this);
    connect(m_ui->BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    // A click on a box runs ShowAccessRights, which sets every box back to the record's value, so
    // the user cannot change them.
    for (QCheckBox* box : {m_ui->cbReading, m_ui->cbWriting, m_ui->cbExecute})
        connect(box, &QCheckBox::toggled, this, &PropertiesDialog::ShowAccessRights);
}

PropertiesDialog::~PropertiesDialog() = default;

void PropertiesDialog::ShowNodeProperties(const JobEntry& entry)
{
    // Must come first: FileKindText, ShowAccessRights and ShowPermissionNote read m_entry, not the
    // argument.
    m_entry = entry;
    const QString name = QString::fromStdString(entry.Name);
    const QString folder = QString::fromStdString(entry.FilePath);
    m_ui->EditName->setText(name);
    m_ui->EditName2->setText(name);
    m_ui->LabeFilePath->setText(folder);
    m_ui->LabeFilePath2->setText(folder);
    // The size text is formatted by the file-fact settings stored in the configuration.
    m_ui->LabeFileSiize->setText(QString::fromStdString(
        EntryFactsTexts(entry, ReadFileFactsSettings(m_program.Config, m_program.Messages)).Size));
    const QString kind = FileKindText(entry.Name);
    m_ui->LabelFileType->setText(kind);
    m_ui->LabelFileType2->setText(kind);

    // Date and time come from the disk at this moment, read for the folder and name joined, not
    // from the record.
    const FileFacts facts = GetFileInfo(m_program.Config, entry.FilePath + entry.Name);
    m_ui->LabelChangeDate->setText(QString::fromStdString(facts.DateText));
    m_ui->LabelTime->setText(QString::fromStdString(facts.TimeText));

    ShowAccessRights();
    // A folder's record holds its full path as its name.
    m_ui->cbExecute->setVisible(entry.IsFolder);
    // For a folder the first page's name and path are derived from the record's name, overwriting
    // what was set above; the second page keeps the full name.
    if (entry.IsFolder) {
        m_ui->EditName->setText(QString::fromStdString(NameWithoutExtension(entry.Name)));
        m_ui->LabeFilePath->setText(QString::fromStdString(FolderOf(entry.Name)));
    }
    // A missing file gets a page of its own; any other entry shows the default properties page.
    m_ui->PageControl1->setCurrentWidget(entry.FileMissing ? m_ui->TabSheetFileNotFound
                                                           : m_ui->TabSheetDefaultProperties);
    ShowPermissionNote();
    // Language texts are applied after the fills, each time the dialog shows.
    ApplyTexts();
    // Modal; returns once OK is pressed or the window is closed.
    exec();
}

// Without a loaded language the built-in English texts are used. The folder case sets only the
// first page's picture and returns before the other two pictures are set.
QString PropertiesDialog::FileKindText(const std::string& name)
{
    Language& language = m_program.Lang;
    const bool own = language.LanguageLoaded;
    if (m_entry.IsFolder) {
        ShowPicture(m_ui->ImageFileType, kImageClosedFolder);
        return own ? WindowText(language.LangText("MimeTypes", "Directory")) : QStringLiteral("Directory / Folder");
    }
    // One kind value decides both pages' pictures and the text.
    const int kind = FileKind(name);
    ShowPicture(m_ui->ImageFileType, kind);
    ShowPicture(m_ui->ImageFileType2, kind);
    ShowPicture(m_ui->ImageFileMissing, kStateMissing);
    switch (kind) {
    case kKindArchive:
        return own ? WindowText(language.LangText("MimeTypes", "Archive")) : QStringLiteral("Archive / Compressed");
    case kKindPicture:
        return own ? WindowText(language.LangText("MimeTypes", "Picture")) : QStringLiteral("Picture / Graphic");
    case kKindText: return own ? WindowText(language.LangText("MimeTypes", "Text")) : QStringLiteral("Text File");
    case kKindExecutable:
        return own ? WindowText(language.LangText("MimeTypes", "Execute")) : QStringLiteral("Executeable File");
    case kKindAudio:
        return own ? WindowText(language.LangText("MimeTypes", "Audio"))
                   : QStringLiteral("Audio File (mp3/wav/ogg ...)");
    case kKindDiscImage:
        return own ? WindowText(language.LangText("MimeTypes", "Image")) : QStringLiteral("Image File (iso/img)");
    case kKindVideo:
        return own ? WindowText(language.LangText("MimeTypes", "Video")) : QStringLiteral("Video File (mpg/avi ...)");
    case kKindChecksumFile:
        return own ? WindowText(language.LangText("MimeTypes", "Checksum")) : QStringLiteral("Checksum File (SFV/MD5");
    // Kinds not listed get an empty text, though their pictures are still set above.
    default: return {};
    }
}

void PropertiesDialog::ShowAccessRights()
{
    // Each box is set with its signals blocked, so setting it does not run this method again
    // through the toggled connection.
    const std::pair<QCheckBox*, bool> rights[] = {
        {m_ui->cbExecute, m_entry.Enterable}, {m_ui->cbReading, m_entry.Readable}, {m_ui->cbWriting, m_entry.Writable}};
    for (const auto& [box, allowed] : rights) {
        const QSignalBlocker quiet(box);
        box->setChecked(allowed);
    }
}

void PropertiesDialog::ShowPermissionNote()
{
    // The window tells every missing right, whatever the trees are set to show; a missing file
    // has a page of its own.
    const NodePermissionNote note = DescribeNodePermission(m_entry, true, m_program.Messages);
    // The note's text is always shown; the picture label is hidden when the note has no picture.
    m_ui->Labelinformation->setText(WindowText(note.Text));
    m_ui->aImage->setVisible(note.Picture != kNoStateImage);
    if (note.Picture != kNoStateImage) ShowPicture(m_ui->aImage, note.Picture);
}

void PropertiesDialog::ApplyTexts()
{
    Language& language = m_program.Lang;
    if (!language.LanguageLoaded) return;
    setWindowTitle(WindowText(language.LangText("PropertiesDlg", "Caption")));
    static constexpr const char* kNamed[] = {"ImageFileType", "ImageFileType2", "aImage", "ImageFileMissing"};
    ApplyAccessibleNames(*this, language, "PropertiesDlg.", kNamed);
    const QString path = WindowText(language.LangText("PropertiesDlg", "Path"));
    m_ui->StaticTextFilePath->setText(path);
    m_ui->StaticTextFilePath2->setText(path);
    const QString type = WindowText(language.LangText("PropertiesDlg", "Type"));
    m_ui->StaticTextFileType->setText(type);
    m_ui->StaticTextFileType2->setText(type);
    m_ui->StaticTextFileSize->setText(WindowText(language.LangText("PropertiesDlg", "FileSize")));
    m_ui->StaticTextDateofChange->setText(WindowText(language.LangText("PropertiesDlg", "FileDate")));
    m_ui->StaticTexTime->setText(WindowText(language.LangText("PropertiesDlg", "FileTime")));
    m_ui->GroupBoxPermission->setTitle(WindowText(language.LangText("PropertiesDlg", "GroupBoxPermissions")));
    m_ui->cbReading->setText(WindowText(language.LangText("PropertiesDlg", "cbReading")));
    m_ui->cbWriting->setText(WindowText(language.LangText("PropertiesDlg", "cbWriting")));
    m_ui->cbExecute->setText(WindowText(language.LangText("PropertiesDlg", "cbExecute")));
    // This label takes its text from the message texts, not from the language section.
    m_ui->LabelFileMissing->setText(WindowText(m_program.Messages.Text(Msg::AccessFileMissing)));
}

void PropertiesDialog::ShowPicture(QLabel* label, int slot)
{
    // Without an image list the label keeps whatever picture it had.
    if (m_images) label->setPixmap(m_images->Picture(slot));
}
