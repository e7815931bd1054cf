/*
 * Builds the wizard's page stack and answers two questions about the choices made on its pages.
 * SetUp must run before the other calls: it fills the page pointers, and VerifyTaskChosen and
 * ToolsTaskChosen read them. Each page's stack index equals its WizardPage number, because SetUp
 * adds one widget per number in ascending order. Place keeps that rule by swapping a widget in at
 * the same index.
 */
#include "wizard/WizardPages.h"

#include "wizard/WizardPage.h"

#include <QStackedWidget>

namespace {

// Router and unused numbers still get a widget, so that every later page keeps its number as its
// index; the object name carries that number.
QWidget* EmptyPage(QStackedWidget& notebook, int page)
{
    auto* widget = new QWidget(&notebook);
    widget->setObjectName(QStringLiteral("TabSheet%1").arg(page));
    return widget;
}

} // namespace

void WizardPages::SetUp(QStackedWidget& notebook, const MessageTexts& messages)
{
    // Adds exactly kWizardPageCount widgets in order, so after the loop the widget at index n is
    // the page numbered n.
    for (int page = 0; page < kWizardPageCount; ++page) {
        QWidget* widget = nullptr;
        switch (static_cast<WizardPage>(page)) {
        case WizardPage::Start: widget = Start = new StartPage(&notebook); break;
        case WizardPage::ChecksumType: widget = ChecksumType = new ChecksumTypePage(messages, &notebook); break;
        case WizardPage::FileName: widget = FileName = new FileNamePage(&notebook); break;
        case WizardPage::FileExists: widget = FileExists = new FileExistsPage(&notebook); break;
        case WizardPage::Progress: widget = Progress = new ProgressPage(&notebook); break;
        case WizardPage::Summary: widget = Summary = new SummaryPage(&notebook); break;
        case WizardPage::MissingFiles: widget = MissingFiles = new MissingFilesPage(&notebook); break;
        case WizardPage::ToolsMenu: widget = ToolsMenu = new ToolsMenuPage(&notebook); break;
        case WizardPage::MultiSelection: widget = MultiSelection = new MultiSelectionPage(&notebook); break;
        case WizardPage::MultiCreate: widget = MultiCreate = new MultiCreatePage(messages, &notebook); break;
        case WizardPage::Preparations: widget = Preparations = new PreparationsPage(&notebook); break;
        case WizardPage::VerifyOptions: widget = VerifyOptions = new VerifyOptionsPage(&notebook); break;
        case WizardPage::TimerResults: widget = TimerResults = new TimerResultsPage(&notebook); break;
        case WizardPage::TimerMenu: widget = TimerMenu = new TimerMenuPage(&notebook); break;
        // FileOverview also lands here, which leaves an empty placeholder for Place to replace
        // later.
        default: widget = EmptyPage(notebook, page); break; // a router, or unused
        }
        notebook.addWidget(widget);
    }
    // Assumes Start is at index 0. Opening on it holds only while that enum value keeps matching
    // its index.
    notebook.setCurrentIndex(static_cast<int>(WizardPage::Start));
}

bool WizardPages::VerifyTaskChosen() const
{
    // Reads the Start page pointer, which stays null until SetUp has run.
    return Start->Task() == StartTask::Verify;
}

ToolsTask WizardPages::ToolsTaskChosen() const
{
    return ToolsMenu->Task();
}

// The widget at `page` must already exist, as after SetUp. It is removed and deleted. The new one
// goes in at the same index, so the pages after it keep their numbers; an append would shift them.
void WizardPages::Place(QStackedWidget& notebook, WizardPage page, QWidget* widget)
{
    const int index = static_cast<int>(page);
    QWidget* kept = notebook.widget(index);
    notebook.removeWidget(kept);
    delete kept;
    notebook.insertWidget(index, widget);
}
