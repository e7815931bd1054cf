#include "wizard/pages/MultiSelectionPage.h"

#include "ui_MultiSelectionPage.h"

MultiSelectionPage::MultiSelectionPage(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::MultiSelectionPage>())
{
    m_ui->setupUi(this);
}

MultiSelectionPage::~MultiSelectionPage() = default;

void MultiSelectionPage::ShowItemCount(const QString& count)
{
    m_ui->StaticTextAmountItems_MultiMode->setText(count);
}

void MultiSelectionPage::RemoveSidePanel()
{
    delete m_ui->Panel_Page16_Left;
    m_ui->Panel_Page16_Left = nullptr;
}
