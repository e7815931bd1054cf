/*
 * Decides what entering a wizard page leads to: staying, a jump to another page, or the start of
 * one of three jobs. It decides from the page entered and the task flags in WizardState. Router
 * pages and pages a task skips return Go or a Run route, and ordinary pages fall through to Stay.
 */
#include "wizard/WizardRoutes.h"

namespace {

Route Go(WizardPage page)
{
    // Wraps a jump: Kind Go with the page to show.
    return {RouteKind::Go, page};
}

Route Run(RouteKind job)
{
    // A job route does not read Page, so Start only fills the field.
    return {job, WizardPage::Start};
}

Route AfterToolsSelection(ToolsTask task)
{
    switch (task) {
    case ToolsTask::Verify: return Go(WizardPage::VerifyOptions);
    case ToolsTask::Create: return Go(WizardPage::MultiCreate);
    case ToolsTask::TimerVerify: return Go(WizardPage::TimerMenu);
    case ToolsTask::MissingFiles: return Run(RouteKind::RunToolsJob);
    }
    // Reached only for a ToolsTask value outside the four cases; it returns the default Route,
    // which stays.
    return {};
}

} // namespace

// Returns a default Route (Stay) for every page not listed, so Next and Previous stop there.
Route RouteOnEntry(WizardPage entered, const WizardState& state)
{
    switch (entered) {
    // A verify has no layout and no file name to choose.
    case WizardPage::ChecksumType: return state.VerifyTask ? Go(WizardPage::FileOverview) : Route{};
    // The create task stays here to name its file; a verify jumps over it.
    case WizardPage::FileName: return state.VerifyTask ? Go(WizardPage::VerifyOptions) : Route{};
    case WizardPage::AfterFileOverview:
        if (state.VerifyTask) return Go(WizardPage::VerifyOptions);
        // An import writes straight on from the overview.
        if (state.ImportMode) return Run(RouteKind::RunFilesJob);
        // A create that is not an import shows the overview.
        return Go(WizardPage::FileOverview);
    // Going back from the overview: a verify returns to Start, a create to the layout choice.
    case WizardPage::BeforeFileOverview: return Go(state.VerifyTask ? WizardPage::Start : WizardPage::ChecksumType);
    case WizardPage::StartCreate: return Run(RouteKind::RunCreateJob);
    case WizardPage::BackToStart: return Go(WizardPage::Start);
    case WizardPage::AfterMultiSelection: return AfterToolsSelection(state.Tools);
    case WizardPage::BeforeMultiCreate:
    case WizardPage::AfterMultiCreate:
    case WizardPage::BeforeTimerMenu: return Go(WizardPage::MultiSelection);
    case WizardPage::StartMultiRun: return Run(RouteKind::RunToolsJob);
    case WizardPage::BeforeVerifyOptions:
        return Go(state.ToolsMode ? WizardPage::MultiSelection : WizardPage::FileOverview);
    // One verify router serves both ways in: the Tools selection runs the tools job, the
    // single-file path the files job.
    case WizardPage::StartVerify: return Run(state.ToolsMode ? RouteKind::RunToolsJob : RouteKind::RunFilesJob);
    default: return {};
    }
}
