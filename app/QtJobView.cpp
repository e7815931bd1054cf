/*
 * Implements the job view over the main window's page stack and its Next and Prev buttons. Pages
 * are chosen by index, and waiting for a decision pumps the event loop. The remaining entries have
 * empty bodies.
 */
#include "QtJobView.h"

#include "WizardPages.h"
#include "program/Program.h"
#include "ui_MainWindow.h"

#include <QCoreApplication>

QtJobView::QtJobView(Program& program, Ui::MainWindow& window, WizardPages& pages, QObject* parent)
    : QObject(parent), m_program(program), m_window(window), m_pages(pages)
{}

void QtJobView::ShowPage(WizardPage page)
{
    // The enum value is used directly as the stack index, which holds because WizardPages::SetUp
    // inserts every page at the index of its enum value.
    m_window.Notebook1->setCurrentIndex(static_cast<int>(page));
}

void QtJobView::SetNextEnabled(bool enabled)
{
    m_window.ButtonNext->setEnabled(enabled);
}

void QtJobView::SetNavigationVisible(bool visible)
{
    m_window.ButtonNext->setVisible(visible);
    // Both navigation buttons are always shown or hidden together.
    m_window.ButtonPrev->setVisible(visible);
}

void QtJobView::WaitForDecision(JobWait /*what*/)
{
    // Sleeps until something happens, at most a little while, so that a waiting job costs nothing.
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
}

void QtJobView::Clear() {}

void QtJobView::ClearBadFiles() {}

void QtJobView::SetProgressBarStyle(bool /*marquee*/) {}

void QtJobView::EnterProgressPage() {}

void QtJobView::EnterMissingFilesPage() {}
