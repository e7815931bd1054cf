/*
 * Drives a QStackedWidget as the wizard's pages: Next and Previous step its index by one, and each
 * change of index is passed on as PageEntered with the page whose enum value equals the index.
 * Button states come only from Update, which combines the page's go-on condition with the busy and
 * command-line flags through ButtonsOn.
 */
#include "wizard/Wizard.h"

#include <QPushButton>
#include <QStackedWidget>

Wizard::Wizard(QStackedWidget& pages, QPushButton& next, QPushButton& previous, QObject* parent)
    : QObject(parent), m_pages(pages), m_next(next), m_previous(previous)
{
    connect(&m_next, &QPushButton::clicked, this, [this] { m_pages.setCurrentIndex(m_pages.currentIndex() + 1); });
    connect(&m_previous, &QPushButton::clicked, this, [this] { m_pages.setCurrentIndex(m_pages.currentIndex() - 1); });
    connect(&m_pages, &QStackedWidget::currentChanged, this,
            [this](int index) { emit PageEntered(static_cast<WizardPage>(index)); });
}

WizardPage Wizard::Current() const
{
    return static_cast<WizardPage>(m_pages.currentIndex());
}

void Wizard::Show(WizardPage page)
{
    const int index = static_cast<int>(page);
    // Setting the index that is already current emits no currentChanged, so the signal is sent
    // directly to enter the page again.
    if (m_pages.currentIndex() == index) emit PageEntered(page);
    else m_pages.setCurrentIndex(index);
}

void Wizard::SetGoOnCondition(WizardPage page, std::function<bool()> condition)
{
    // at throws for a page value at or past kWizardPageCount instead of writing out of range.
    m_conditions.at(static_cast<std::size_t>(page)) = std::move(condition);
}

void Wizard::Update()
{
    const WizardPage page = Current();
    const std::function<bool()>& condition = m_conditions.at(static_cast<std::size_t>(page));
    const NavigationButtons buttons = ButtonsOn({.Page = page,
                                                 .PageComplete = !condition || condition(),
                                                 .CommandLineRun = m_commandLineRun,
                                                 .PageBusy = m_busy});
    m_next.setEnabled(buttons.Next);
    m_previous.setEnabled(buttons.Previous);
}

void Wizard::SetBusy(bool busy)
{
    m_busy = busy;
    Update();
}

void Wizard::SetNavigationVisible(bool visible)
{
    m_next.setVisible(visible);
    m_previous.setVisible(visible);
}

void Wizard::SetCommandLineRun(bool commandLineRun)
{
    m_commandLineRun = commandLineRun;
    Update();
}

bool Wizard::GoOn()
{
    // A hidden Next counts as not pressable even when it is enabled, since navigation is hidden
    // while a page asks its own question.
    if (!m_next.isVisible() || !m_next.isEnabled()) return false;
    m_next.click();
    return true;
}
