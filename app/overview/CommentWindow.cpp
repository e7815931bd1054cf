/*
 * Runs a modal editor for the comments of a checksum file. At each showing it reads, from the
 * shared program state, whether a verify is running and which comment lines were loaded, and it
 * sets its texts from the loaded language. It can load a text file through a chooser that starts
 * in the remembered comment folder. The caller reads the result through Text().
 */
#include "overview/CommentWindow.h"

#include "dialogs/RememberedFolder.h"
#include "overview/FileDialogFilter.h"
#include "icons/ImageList.h"
#include "shell/AccessibleNames.h"
#include "shell/WindowText.h"
#include "program/Program.h"
#include "ui_CommentWindow.h"

#include <QFile>

namespace {

// Slots of the image list given through SetImages.
constexpr int kOpenPicture = 32;
constexpr int kCancelPicture = 25;

} // namespace

CommentWindow::CommentWindow(Program& program, QWidget* parent)
    : QDialog(parent), m_program(program), m_ui(std::make_unique<Ui::CommentWindow>())
{
    m_ui->setupUi(this);
    // A fixed-pitch font, so that each character takes the same width.
    QFont font(QStringLiteral("courier"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    m_ui->SynMemo1->setFont(font);
    connect(m_ui->BitBtnCommentOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->BitBtnCommentCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->BitBtnCommentLoad, &QPushButton::clicked, this, &CommentWindow::ChooseTextFile);
}

CommentWindow::~CommentWindow() = default;

void CommentWindow::Clear()
{
    m_ui->SynMemo1->clear();
}

QString CommentWindow::Text() const
{
    return m_ui->SynMemo1->toPlainText();
}

bool CommentWindow::LoadTextFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    // The file is decoded as UTF-8 and replaces all of the text; a file that cannot be opened
    // leaves the editor unchanged.
    m_ui->SynMemo1->setPlainText(QString::fromUtf8(file.readAll()));
    return true;
}

void CommentWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Without SetImages the buttons get no icons here.
    if (m_images) {
        m_ui->BitBtnCommentLoad->setIcon(m_images->Icon(kOpenPicture));
        m_ui->BitBtnCommentCancel->setIcon(m_images->Icon(kCancelPicture));
    }
    // Texts are applied at each showing, so a language loaded after construction is used.
    ApplyTexts();
    // While verifying the window only shows the comments of the loaded checksum file.
    const bool verifying = m_program.Run.Flags.Kind == JobKind::Verify;
    if (verifying) {
        QStringList lines;
        for (const std::string& line : m_program.Run.Checksums.Comments) lines.push_back(WindowText(line));
        m_ui->SynMemo1->setPlainText(lines.join(QLatin1Char('\n')));
    }
    // While creating, the editor stays editable and keeps the text typed before.
    m_ui->SynMemo1->setReadOnly(verifying);
    m_ui->BitBtnCommentLoad->setEnabled(!verifying);
    m_ui->BitBtnCommentCancel->setEnabled(!verifying);
}

void CommentWindow::ApplyTexts()
{
    Language& language = m_program.Lang;
    // Without a loaded language every text stays as it is, the default chooser title and filter
    // included.
    if (!language.LanguageLoaded) return;
    setWindowTitle(WindowText(language.LangText("CommentForm", "Caption")));
    static constexpr const char* kNamed[] = {"SynMemo1"};
    ApplyAccessibleNames(*this, language, "CommentForm.", kNamed);
    m_ui->BitBtnCommentLoad->setText(WindowText(language.LangText("CommentForm", "LoadButton")));
    m_ui->BitBtnCommentLoad->setToolTip(WindowText(language.LangText("CommentForm", "LoadButtonHint")));
    m_ui->BitBtnCommentCancel->setText(WindowText(language.LangText("CommentForm", "CancelButton")));
    m_ui->BitBtnCommentCancel->setToolTip(WindowText(language.LangText("CommentForm", "CancelButtonHint")));
    m_dialogTitle = WindowText(language.LangText("CommentForm", "OpenDialogTitle"));
    m_dialogFilter = WindowText(language.LangText("CommentForm", "OpenDialogFilter"));
}

void CommentWindow::ChooseTextFile()
{
    const QString path = ChooseFileAtRememberedFolder(this, m_program.Config, Setting::RecentCommentFolder,
                                                      m_dialogTitle, FileDialogFilter(m_dialogFilter));
    // Cancelling, or a file that cannot be read, leaves the editor as it was.
    if (!path.isEmpty()) LoadTextFile(path);
}
