/*
 * Lists the missing files in a tree view fed by an outside model and forwards the page's three
 * buttons as signals. The caller owns the model, sets it once and calls ExpandAll each time the
 * model changes.
 */
#include "wizard/pages/MissingFilesPage.h"

#include "ui_MissingFilesPage.h"

MissingFilesPage::MissingFilesPage(QWidget* parent) : QWidget(parent), m_ui(std::make_unique<Ui::MissingFilesPage>())
{
    m_ui->setupUi(this);
    connect(m_ui->BitBtnMissingFileDisplayOk, &QPushButton::clicked, this, &MissingFilesPage::OkPressed);
    connect(m_ui->BitBtnMissingFileDisplaySave, &QPushButton::clicked, this, &MissingFilesPage::SavePressed);
    connect(m_ui->ButtonSaveReportMissing, &QPushButton::clicked, this, &MissingFilesPage::SaveReportPressed);
}

MissingFilesPage::~MissingFilesPage() = default;

void MissingFilesPage::SetModel(QAbstractItemModel* model)
{
    // Replaces the view's model; the view does not take ownership of it.
    m_ui->TreeViewMissingFiles->setModel(model);
}

void MissingFilesPage::ExpandAll()
{
    m_ui->TreeViewMissingFiles->expandAll();
}

QString MissingFilesPage::Caption() const
{
    return m_ui->LabelPage12_Caption->text();
}
