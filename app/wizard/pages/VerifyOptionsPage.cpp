/*
 * Reads and sets the quick-or-full verify choice on two radio buttons; the first one checked means
 * quick.
 */
#include "wizard/pages/VerifyOptionsPage.h"

#include "ui_VerifyOptionsPage.h"

VerifyOptionsPage::VerifyOptionsPage(QWidget* parent) : QWidget(parent), m_ui(std::make_unique<Ui::VerifyOptionsPage>())
{
    m_ui->setupUi(this);
}

VerifyOptionsPage::~VerifyOptionsPage() = default;

bool VerifyOptionsPage::QuickVerify() const
{
    return m_ui->RadioGroupVerifyOption_Item0->isChecked();
}

void VerifyOptionsPage::SetQuickVerify(bool quick)
{
    (quick ? m_ui->RadioGroupVerifyOption_Item0 : m_ui->RadioGroupVerifyOption_Item1)->setChecked(true);
}
