// The way through the wizard, walked without a window: Next and Previous move one page on or
// back, and the routes send the wizard on until a page stays or a job starts.

#include "wizard/PhasePage.h"
#include "wizard/WizardRoutes.h"

#include <gtest/gtest.h>

namespace {

// Where the wizard ends up when the stack moves to `page`: the page that stays, or the job
// that starts.
Route Arrive(WizardPage page, const WizardState& state)
{
    // Follows Go routes until a page stays or a job starts. There are only kWizardPageCount pages,
    // so a chain that is still going after that many hops must have visited some page twice, which
    // is a cycle.
    for (int hops = 0; hops < kWizardPageCount; ++hops) {
        const Route route = RouteOnEntry(page, state);
        // Returns the page that was reached and does not rely on the Page field of a Stay route.
        if (route.Kind == RouteKind::Stay) return {RouteKind::Stay, page};
        // Any kind other than Stay or Go starts a job, and the route is handed back unchanged.
        if (route.Kind != RouteKind::Go) return route;
        page = route.Page;
    }
    // ADD_FAILURE marks the test failed but lets it go on, so the remaining rows are still
    // checked.
    ADD_FAILURE() << "the routes go round in a circle";
    return {};
}

// Next and Previous move one place in enum order, and the routes do the rest. For example, verify
// from Start (0) with kNext enters page 1, and Arrive follows its Go routes until FileOverview (4)
// stays.
WizardPage Moved(WizardPage page, int step)
{
    return static_cast<WizardPage>(static_cast<int>(page) + step);
}

constexpr int kNext = 1;
constexpr int kPrevious = -1;

Route Shows(WizardPage page)
{
    return {RouteKind::Stay, page};
}

// For a job route only the kind is compared, so the page given here is never checked.
Route Runs(RouteKind job)
{
    return {job, WizardPage::Start};
}

WizardState Verify()
{
    return {.VerifyTask = true};
}

// The create task is the state with no flag set.
WizardState Create()
{
    return {};
}

WizardState Import()
{
    return {.ImportMode = true};
}

WizardState Tools(ToolsTask task)
{
    return {.ToolsMode = true, .Tools = task};
}

// One press of Next or Previous: the page it is pressed on, the step of plus or minus one, the
// task's state, and where the wizard must end up.
struct Step {
    const char* name;
    WizardPage from;
    int step;
    WizardState state;
    Route expected;
};

// The rows are grouped by task. Each road is walked forward and then back. For example, Previous
// from an import's overview still goes back to the layout page, as it does for create.
const Step kSteps[] = {
    // The verify road.
    {"verify: start, Next", WizardPage::Start, kNext, Verify(), Shows(WizardPage::FileOverview)},
    {"verify: overview, Next", WizardPage::FileOverview, kNext, Verify(), Shows(WizardPage::VerifyOptions)},
    {"verify: options, Next", WizardPage::VerifyOptions, kNext, Verify(), Runs(RouteKind::RunFilesJob)},
    {"verify: options, Previous", WizardPage::VerifyOptions, kPrevious, Verify(), Shows(WizardPage::FileOverview)},
    {"verify: overview, Previous", WizardPage::FileOverview, kPrevious, Verify(), Shows(WizardPage::Start)},
    // The create road.
    {"create: start, Next", WizardPage::Start, kNext, Create(), Shows(WizardPage::ChecksumType)},
    {"create: layout, Next", WizardPage::ChecksumType, kNext, Create(), Shows(WizardPage::FileOverview)},
    {"create: overview, Next", WizardPage::FileOverview, kNext, Create(), Shows(WizardPage::FileName)},
    {"create: file name, Next", WizardPage::FileName, kNext, Create(), Runs(RouteKind::RunCreateJob)},
    {"create: file name, Previous", WizardPage::FileName, kPrevious, Create(), Shows(WizardPage::FileOverview)},
    {"create: overview, Previous", WizardPage::FileOverview, kPrevious, Create(), Shows(WizardPage::ChecksumType)},
    {"create: layout, Previous", WizardPage::ChecksumType, kPrevious, Create(), Shows(WizardPage::Start)},
    // An import continues the file it read, under that file's name.
    {"import: overview, Next", WizardPage::FileOverview, kNext, Import(), Shows(WizardPage::FileName)},
    {"import: file name, Next", WizardPage::FileName, kNext, Import(), Runs(RouteKind::RunCreateJob)},
    {"import: overview, Previous", WizardPage::FileOverview, kPrevious, Import(), Shows(WizardPage::ChecksumType)},
    // The Tools pages: every page that has a page before it leads back to it.
    {"tools menu, Previous", WizardPage::ToolsMenu, kPrevious, Tools(ToolsTask::Verify), Shows(WizardPage::Start)},
    {"selection, Previous", WizardPage::MultiSelection, kPrevious, Tools(ToolsTask::Verify),
     Shows(WizardPage::ToolsMenu)},
    {"create options, Previous", WizardPage::MultiCreate, kPrevious, Tools(ToolsTask::Create),
     Shows(WizardPage::MultiSelection)},
    {"verify options, Previous", WizardPage::VerifyOptions, kPrevious, Tools(ToolsTask::Verify),
     Shows(WizardPage::MultiSelection)},
    {"timer page, Previous", WizardPage::TimerMenu, kPrevious, Tools(ToolsTask::TimerVerify),
     Shows(WizardPage::MultiSelection)},
    {"tools menu, Next", WizardPage::ToolsMenu, kNext, Tools(ToolsTask::Verify), Shows(WizardPage::MultiSelection)},
    // Next from the selection goes by the tools task.
    {"selection, Next, verify", WizardPage::MultiSelection, kNext, Tools(ToolsTask::Verify),
     Shows(WizardPage::VerifyOptions)},
    {"selection, Next, create", WizardPage::MultiSelection, kNext, Tools(ToolsTask::Create),
     Shows(WizardPage::MultiCreate)},
    {"selection, Next, timer", WizardPage::MultiSelection, kNext, Tools(ToolsTask::TimerVerify),
     Shows(WizardPage::TimerMenu)},
    {"selection, Next, missing files", WizardPage::MultiSelection, kNext, Tools(ToolsTask::MissingFiles),
     Runs(RouteKind::RunToolsJob)},
    {"create options, Next", WizardPage::MultiCreate, kNext, Tools(ToolsTask::Create), Runs(RouteKind::RunToolsJob)},
    {"tools verify options, Next", WizardPage::VerifyOptions, kNext, Tools(ToolsTask::Verify),
     Runs(RouteKind::RunToolsJob)},
    // The run's own pages stay where they are.
    {"summary, Previous", WizardPage::Summary, kPrevious, Verify(), Shows(WizardPage::Progress)},
};

TEST(WizardRoutes, NextAndPreviousLeadWhereTheTaskGoes)
{
    for (const Step& step : kSteps) {
        const Route reached = Arrive(Moved(step.from, step.step), step.state);
        EXPECT_EQ(reached.Kind, step.expected.Kind) << step.name;
        // A job route's page carries nothing to compare, so only a Stay route's page is checked.
        if (step.expected.Kind == RouteKind::Stay) {
            EXPECT_EQ(reached.Page, step.expected.Page) << step.name;
        }
    }
}

TEST(WizardRoutes, PagesThatShowSomethingStay)
{
    // These pages must stay when entered directly, under each of the four kinds of state tried
    // below. Arrive then stops on them with no further hop.
    for (const WizardPage page :
         {WizardPage::Start, WizardPage::FileOverview, WizardPage::FileExists, WizardPage::Progress,
          WizardPage::Summary, WizardPage::MissingFiles, WizardPage::ToolsMenu, WizardPage::MultiSelection,
          WizardPage::MultiCreate, WizardPage::Preparations, WizardPage::VerifyOptions, WizardPage::TimerMenu}) {
        for (const WizardState& state : {Verify(), Create(), Import(), Tools(ToolsTask::MissingFiles)})
            EXPECT_EQ(RouteOnEntry(page, state).Kind, RouteKind::Stay) << static_cast<int>(page);
    }
}

TEST(WizardRoutes, EachPhaseOfAJobShowsItsPage)
{
    // Both missing-files phases show the same page. A stopped job goes back to the start, or to
    // the Tools menu when a tools job stopped.
    const std::pair<JobPhase, WizardPage> phases[] = {
        {JobPhase::Preparing, WizardPage::Preparations},
        {JobPhase::Checking, WizardPage::Progress},
        {JobPhase::AskingToReplace, WizardPage::FileExists},
        {JobPhase::ReplaceRefused, WizardPage::FileName},
        {JobPhase::ScanningForMissingFiles, WizardPage::MissingFiles},
        {JobPhase::MissingFilesListed, WizardPage::MissingFiles},
        {JobPhase::Stopped, WizardPage::Start},
        {JobPhase::ToolsJobStopped, WizardPage::ToolsMenu},
        {JobPhase::Finished, WizardPage::Summary},
    };
    for (const auto& [phase, page] : phases) EXPECT_EQ(PageOfPhase(phase), page) << static_cast<int>(phase);
}

// Language sections and stored settings name the pages by these numbers.
TEST(WizardRoutes, PagesKeepTheirNumbers)
{
    // Moved also depends on these numbers. For example, MultiSelection (16) minus one is ToolsMenu
    // (15), the page Previous must reach from the selection.
    EXPECT_EQ(static_cast<int>(WizardPage::Start), 0);
    EXPECT_EQ(static_cast<int>(WizardPage::FileOverview), 4);
    EXPECT_EQ(static_cast<int>(WizardPage::Summary), 10);
    EXPECT_EQ(static_cast<int>(WizardPage::ToolsMenu), 15);
    EXPECT_EQ(static_cast<int>(WizardPage::MultiSelection), 16);
    EXPECT_EQ(static_cast<int>(WizardPage::MultiCreate), 19);
    EXPECT_EQ(static_cast<int>(WizardPage::VerifyOptions), 26);
    EXPECT_EQ(static_cast<int>(WizardPage::TimerMenu), 30);
    // This count also bounds the hops that Arrive follows.
    EXPECT_EQ(kWizardPageCount, 31);
}

} // namespace
