/*
 * Fills the wizard's page stack so that each WizardPage enum value is the index of its page. SetUp
 * first inserts a named empty widget for every index, then replaces each designed page's empty
 * widget with a widget built by that page's form. Indices without a designed page keep their empty
 * widget, named TabSheet followed by the index.
 */
#include "WizardPages.h"

#include "jobs/JobView.h"

#include <QStackedWidget>

namespace {

template <typename Form> void AddPage(QStackedWidget& notebook, WizardPage page, Form& form)
{
    auto* widget = new QWidget(&notebook);
    // setupUi builds the form's controls onto the new widget, which the stack owns once inserted.
    form.setupUi(widget);
    notebook.insertWidget(static_cast<int>(page), widget);
}

void AddEmptyPage(QStackedWidget& notebook, int page)
{
    auto* widget = new QWidget(&notebook);
    widget->setObjectName(QStringLiteral("TabSheet%1").arg(page));
    notebook.insertWidget(page, widget);
}

} // namespace

void WizardPages::SetUp(QStackedWidget& notebook)
{
    for (int page = 0; page < kWizardPageCount; ++page) AddEmptyPage(notebook, page);
    // Each designed page takes the place of its empty one.
    const auto place = [&notebook](WizardPage page, auto& form) {
        QWidget* empty = notebook.widget(static_cast<int>(page));
        // Removing the empty widget at index n moves the later pages down by one; inserting the
        // designed one at n moves them back, so for page 2 the order around index 2 is unchanged.
        notebook.removeWidget(empty);
        // removeWidget does not delete, so the empty widget is freed here.
        delete empty;
        AddPage(notebook, page, form);
    };
    place(WizardPage::Start, Start);
    place(WizardPage::ChecksumType, ChecksumType);
    place(WizardPage::FileOverview, FileOverview);
    place(WizardPage::FileName, FileName);
    place(WizardPage::FileExists, FileExists);
    place(WizardPage::Progress, Progress);
    place(WizardPage::Summary, Summary);
    place(WizardPage::MissingFiles, MissingFiles);
    place(WizardPage::ToolsMenu, ToolsMenu);
    place(WizardPage::MultiSelection, MultiSelection);
    place(WizardPage::MultiCreate, MultiCreate);
    place(WizardPage::Preparations, Preparations);
    place(WizardPage::VerifyOptions, VerifyOptions);
    place(WizardPage::TimerResults, TimerResults);
    place(WizardPage::TimerMenu, TimerMenu);
}
