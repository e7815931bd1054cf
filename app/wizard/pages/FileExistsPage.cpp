/*
 * Asks whether an existing checksum file is replaced, kept or the run is stopped. It reports the
 * answer as one of three signals, one per button. AskAbout fills in the file and shows or hides
 * the stop button before the page is shown.
 */
#include "wizard/pages/FileExistsPage.h"

#include "ui_FileExistsPage.h"

FileExistsPage::FileExistsPage(QWidget* parent) : QWidget(parent), m_ui(std::make_unique<Ui::FileExistsPage>())
{
    m_ui->setupUi(this);
    connect(m_ui->BitBtnReplaceFile, &QPushButton::clicked, this, &FileExistsPage::ReplaceChosen);
    connect(m_ui->BitBtnReplaceFileCancel, &QPushButton::clicked, this, &FileExistsPage::KeepChosen);
    connect(m_ui->BitBtnReplaceFileStop, &QPushButton::clicked, this, &FileExistsPage::StopChosen);
}

FileExistsPage::~FileExistsPage() = default;

void FileExistsPage::AskAbout(const QString& fileName, const QString& filePath, bool stopOffered)
{
    m_ui->LabelFileExistsFileName->setText(fileName);
    m_ui->LabelFileExistsFilePath->setText(filePath);
    // Hiding the button is enough: its clicked signal cannot fire while it is unseen.
    m_ui->BitBtnReplaceFileStop->setVisible(stopOffered);
}

void FileExistsPage::FocusKeep()
{
    // Keyboard focus on the keep button makes Enter choose the answer that loses nothing.
    m_ui->BitBtnReplaceFileCancel->setFocus();
}
