/*
 * Wires the timer page's five buttons to signals of the same meaning, and keeps the interval spin
 * box, the verify option and the log box behind plain accessors. The owner calls SetTimerRunning
 * whenever the timer starts or stops, so only the fitting one of Start and Stop can be pressed and
 * the settings stay fixed while it runs.
 */
#include "wizard/pages/TimerMenuPage.h"

#include "shell/WindowText.h"
#include "ui_TimerMenuPage.h"

TimerMenuPage::TimerMenuPage(QWidget* parent) : QWidget(parent), m_ui(std::make_unique<Ui::TimerMenuPage>())
{
    m_ui->setupUi(this);
    // Each button only re-emits its click as a signal; what follows is decided by whoever listens.
    connect(m_ui->BitBtnStartTimer, &QPushButton::clicked, this, &TimerMenuPage::StartChosen);
    connect(m_ui->BitBtnStopTimer, &QPushButton::clicked, this, &TimerMenuPage::StopChosen);
    connect(m_ui->BitBtnViewMultiResults, &QPushButton::clicked, this, &TimerMenuPage::ViewResultsChosen);
    connect(m_ui->BitBtnTimerViewStatistic, &QPushButton::clicked, this, &TimerMenuPage::ViewStatisticChosen);
    connect(m_ui->ButtonShowProtocol_Timer, &QPushButton::clicked, this, &TimerMenuPage::ShowProtocolChosen);
}

TimerMenuPage::~TimerMenuPage() = default;

void TimerMenuPage::SetInterval(int seconds)
{
    m_ui->SpinEditTimerInterval->setValue(seconds);
}

int TimerMenuPage::Interval() const
{
    return m_ui->SpinEditTimerInterval->value();
}

bool TimerMenuPage::QuickVerify() const
{
    return m_ui->GroupBoxTimerVerifyOption_Item0->isChecked();
}

void TimerMenuPage::SetQuickVerify(bool quick)
{
    (quick ? m_ui->GroupBoxTimerVerifyOption_Item0 : m_ui->GroupBoxTimerVerifyOption_Item1)->setChecked(true);
}

void TimerMenuPage::SetTimerRunning(bool running)
{
    m_ui->BitBtnStartTimer->setEnabled(!running);
    m_ui->BitBtnStopTimer->setEnabled(running);
    // The interval and the option hold for the whole run of the timer.
    m_ui->SpinEditTimerInterval->setEnabled(!running);
    m_ui->GroupBoxTimerVerifyOption->setEnabled(!running);
}

void TimerMenuPage::AppendLine(const std::string& line)
{
    // Each line goes through WindowText and is appended as its own paragraph at the end of the
    // box.
    m_ui->MemoTimer->appendPlainText(WindowText(line));
}

void TimerMenuPage::Clear()
{
    m_ui->MemoTimer->clear();
}

QString TimerMenuPage::LogText() const
{
    // The box's whole text, so whatever Clear removed is gone from it as well.
    return m_ui->MemoTimer->toPlainText();
}
