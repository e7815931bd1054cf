/*
 * Sets up the counting page from its form and shows the count's progress on its bar, held within 0
 * to 100.
 */
#include "wizard/pages/PreparationsPage.h"

#include "ui_PreparationsPage.h"

#include <algorithm>

PreparationsPage::PreparationsPage(QWidget* parent) : QWidget(parent), m_ui(std::make_unique<Ui::PreparationsPage>())
{
    m_ui->setupUi(this);
}

PreparationsPage::~PreparationsPage() = default;

void PreparationsPage::SetProgress(int percent)
{
    m_ui->ProgressBarCalc->setValue(std::clamp(percent, 0, 100));
}
