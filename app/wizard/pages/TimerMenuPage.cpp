#include "wizard/pages/TimerMenuPage.h"

#include "ui_TimerMenuPage.h"

TimerMenuPage::TimerMenuPage(QWidget* parent) : QWidget(parent), m_ui(std::make_unique<Ui::TimerMenuPage>())
{
    m_ui->setupUi(this);
}

TimerMenuPage::~TimerMenuPage() = default;

void TimerMenuPage::SetInterval(int interval)
{
    m_ui->SpinEditTimerInterval->setValue(interval);
}
