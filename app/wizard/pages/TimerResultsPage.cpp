#include "wizard/pages/TimerResultsPage.h"

#include "ui_TimerResultsPage.h"

TimerResultsPage::TimerResultsPage(QWidget* parent) : QWidget(parent), m_ui(std::make_unique<Ui::TimerResultsPage>())
{
    m_ui->setupUi(this);
}

TimerResultsPage::~TimerResultsPage() = default;
