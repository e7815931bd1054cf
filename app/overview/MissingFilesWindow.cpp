/*
 * Shows the missing entries of the loaded checksum list as one tree: the checksum file's folder as
 * root, and each missing name below it with its kind's picture. The tree is built anew on each
 * show from the run's list, so it holds the list as it stands at that call. Each button ends the
 * dialog with its own code through done, which stores the window's size and place before closing,
 * and ShowMissingFiles maps that code to the answer.
 */
#include "overview/MissingFilesWindow.h"

#include "icons/ImageList.h"
#include "run/JobTreeModel.h"
#include "shell/AccessibleNames.h"
#include "shell/WindowText.h"
#include "files/FileKind.h"
#include "program/Program.h"
#include "scanning/TreeMarks.h"
#include "settings/WindowGeometry.h"
#include "ui_MissingFilesWindow.h"

#include <QStyle>

namespace {

// Slot of the image list whose icon goes on the Quit button.
constexpr int kQuitPicture = 22;

} // namespace

MissingFilesWindow::MissingFilesWindow(Program& program, QWidget* parent)
    : QDialog(parent), m_program(program), m_ui(std::make_unique<Ui::MissingFilesWindow>()),
      m_model(new JobTreeModel(m_tree, this))
{
    m_ui->setupUi(this);
    m_ui->TreeView1->setModel(m_model);
    m_ui->Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    // Each button ends the dialog with its own code; closing the window any other way gives the
    // rejected code, which maps to Closed.
    connect(m_ui->BitBtnOk, &QPushButton::clicked, this, [this] { done(ResultOk); });
    connect(m_ui->BitBtnQuit, &QPushButton::clicked, this, [this] { done(ResultQuit); });
}

MissingFilesWindow::~MissingFilesWindow() = default;

void MissingFilesWindow::SetImages(const ImageList* images)
{
    // With a null list the Quit button keeps the icon it had.
    m_model->SetImages(images);
    if (images) m_ui->BitBtnQuit->setIcon(images->Icon(kQuitPicture));
}

bool MissingFilesWindow::PresentFilesOnly() const
{
    return m_ui->CheckBoxPresentFilesOnly->isChecked();
}

MissingFilesAnswer MissingFilesWindow::ShowMissingFiles(bool withQuit)
{
    m_ui->BitBtnQuit->setVisible(withQuit);
    // The tick starts off on every showing, so a choice made for one call does not carry over to
    // the next.
    m_ui->CheckBoxPresentFilesOnly->setChecked(false);
    switch (exec()) {
    case ResultOk: return MissingFilesAnswer::Ok;
    case ResultQuit: return MissingFilesAnswer::Quit;
    default: return MissingFilesAnswer::Closed;
    }
}

void MissingFilesWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Language& language = m_program.Lang;
    // Without a loaded language the form keeps the texts of its design.
    if (language.LanguageLoaded) {
        setWindowTitle(WindowText(language.LangText("MissingFileForm", "Caption")));
        m_ui->Label1->setText(WindowText(language.LangText("MissingFileForm", "Label1")));
        m_ui->BitBtnQuit->setText(WindowText(language.LangText("MissingFileForm", "BtnQuit")));
        m_ui->CheckBoxPresentFilesOnly->setText(
            WindowText(language.LangText("MissingFileForm", "CheckBoxPresentFilesOnly")));
        static constexpr const char* kNamed[] = {"Image1", "TreeView1"};
        ApplyAccessibleNames(*this, language, "MissingFileForm.", kNamed);
    }
    // Without a complete saved geometry the window keeps its design size and place.
    if (const std::optional<WindowGeometry> saved = ReadWindowGeometry(m_program.Config, SavedWindow::MissingFiles)) {
        resize(saved->Width, saved->Height);
        move(saved->Left, saved->Top);
    }
    // The tree is filled on every show, after the saved geometry is applied.
    FillTree();
}

void MissingFilesWindow::FillTree()
{
    const ChecksumList& checksums = m_program.Run.Checksums;
    // Clearing first keeps a second show from appending to the first tree; the root's index is the
    // parent of every missing name.
    m_tree.Clear();
    const std::size_t root =
        m_tree.Append(JobTree::NoParent, checksums.ChecksumFileFolder, nullptr, kImageClosedFolder);
    for (const std::string& name : checksums.MissingFileList) m_tree.Append(root, name, nullptr, FileKind(name));
    // The model is reset after the tree changes so the view reads the new rows, then every level
    // is expanded.
    m_model->Reset();
    m_ui->TreeView1->expandAll();
}

void MissingFilesWindow::done(int result)
{
    // Every close passes here, the buttons' and a reject's alike, since reject also ends in done,
    // so the geometry is written on each.
    WriteWindowGeometry(m_program.Config, SavedWindow::MissingFiles, width(), height(), x(), y());
    QDialog::done(result);
}
