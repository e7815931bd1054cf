/*
 * Reads the start page's choice: the first radio item checked means a verify, anything else a
 * create.
 */
#include "wizard/pages/StartPage.h"

#include "ui_StartPage.h"

StartPage::StartPage(QWidget* parent) : QWidget(parent), m_ui(std::make_unique<Ui::StartPage>())
{
    m_ui->setupUi(this);
}

StartPage::~StartPage() = default;

StartTask StartPage::Task() const
{
    return m_ui->RadioGroupSelectTask_Item0->isChecked() ? StartTask::Verify : StartTask::Create;
}
