#pragma once

#include "wizard/WizardButtons.h"
#include "wizard/WizardPage.h"

#include <QObject>

#include <array>
#include <functional>

class QPushButton;
class QStackedWidget;

// The way through the wizard's pages: the stack that shows one page, and Next and Previous,
// which move one page on or back. Whether they can be pressed is worked out in one place from
// the page shown and the conditions its page reports; nothing else sets them.
class Wizard : public QObject {
    Q_OBJECT
public:
    Wizard(QStackedWidget& pages, QPushButton& next, QPushButton& previous, QObject* parent);

    WizardPage Current() const;
    // Shows `page`; the page shown already is entered again, as a page change would.
    void Show(WizardPage page);
    // What must hold before Next leaves `page`; the page's owner calls Update when it may have
    // changed.
    void SetGoOnCondition(WizardPage page, std::function<bool()> condition);
    // Works out Next and Previous again.
    void Update();
    // Next and Previous go out of sight while a page asks a question of its own.
    void SetNavigationVisible(bool visible);
    // A run started with a checksum file on the command line has no start page to go back to.
    void SetCommandLineRun(bool commandLineRun);
    bool CommandLineRun() const { return m_commandLineRun; }
    // While a page is at work on what it shows, neither Next nor Previous can be pressed.
    void SetBusy(bool busy);
    // Presses Next when it can be pressed; false when it cannot.
    bool GoOn();

signals:
    // A page was entered (also again): its entry runs, then its route.
    void PageEntered(WizardPage page);

private:
    QStackedWidget& m_pages;
    QPushButton& m_next;
    QPushButton& m_previous;
    std::array<std::function<bool()>, kWizardPageCount> m_conditions;
    bool m_commandLineRun = false;
    bool m_busy = false;
};
