// Whether Next and Previous can be pressed, page by page.

#include "wizard/WizardButtons.h"

#include <gtest/gtest.h>

namespace {

// One case of the table. The name is streamed into any failing expectation so the message says
// which case failed.
struct Row {
    const char* name;
    NavigationState state;
    NavigationButtons expected;
};

// The four possible pairs of Next and Previous, named so that each row reads as what it offers.
constexpr NavigationButtons kBoth{.Next = true, .Previous = true};
constexpr NavigationButtons kNextOnly{.Next = true, .Previous = false};
constexpr NavigationButtons kPreviousOnly{.Next = false, .Previous = true};
constexpr NavigationButtons kNeither{.Next = false, .Previous = false};

// Each state names only the fields that matter to it, and the rest keep NavigationState's
// defaults. Rows that differ only in PageComplete, PageBusy or CommandLineRun show what that one
// field does. For example, FileOverview with the defaults offers both buttons, and with
// PageComplete false it loses Next and keeps Previous. VerifyOptions loses Previous when
// CommandLineRun is set.
const Row kRows[] = {
    {"the start has nothing before it", {.Page = WizardPage::Start}, kNextOnly},
    {"the layout choice", {.Page = WizardPage::ChecksumType}, kBoth},
    {"an overview with files", {.Page = WizardPage::FileOverview}, kBoth},
    {"an overview without a usable list", {.Page = WizardPage::FileOverview, .PageComplete = false}, kPreviousOnly},
    {"a file name long enough", {.Page = WizardPage::FileName}, kBoth},
    {"a file name too short", {.Page = WizardPage::FileName, .PageComplete = false}, kPreviousOnly},
    {"a selection of folders", {.Page = WizardPage::MultiSelection}, kBoth},
    {"an empty selection", {.Page = WizardPage::MultiSelection, .PageComplete = false}, kPreviousOnly},
    {"the create options", {.Page = WizardPage::MultiCreate}, kBoth},
    {"the create options refusing the choice", {.Page = WizardPage::MultiCreate, .PageComplete = false}, kPreviousOnly},
    {"a selection being scanned", {.Page = WizardPage::MultiSelection, .PageBusy = true}, kNeither},
    {"the verify options", {.Page = WizardPage::VerifyOptions}, kBoth},
    {"the verify options of a command-line run",
     {.Page = WizardPage::VerifyOptions, .CommandLineRun = true},
     kNextOnly},
    {"a job before its entries", {.Page = WizardPage::Progress}, kNextOnly},
    {"a job at work", {.Page = WizardPage::Progress, .PageComplete = false}, kNeither},
    {"the summary", {.Page = WizardPage::Summary}, kPreviousOnly},
    {"the timer page", {.Page = WizardPage::TimerMenu}, kPreviousOnly},
    {"the timer page while its timer runs", {.Page = WizardPage::TimerMenu, .PageComplete = false}, kNeither},
    {"the summary while a timer runs", {.Page = WizardPage::Summary, .PageComplete = false}, kNeither},
    {"the missing-files scan", {.Page = WizardPage::MissingFiles}, kNeither},
    {"a job being started", {.Page = WizardPage::StartMultiRun}, kNeither},
    {"the preparations", {.Page = WizardPage::Preparations}, kNeither},
    {"the Tools menu", {.Page = WizardPage::ToolsMenu}, kBoth},
    {"the Tools create options", {.Page = WizardPage::MultiCreate}, kBoth},
};

TEST(WizardButtons, EachPageOffersWhatItsStateAllows)
{
    // EXPECT_EQ does not stop the loop, so one run reports every row that fails, not only the
    // first.
    for (const Row& row : kRows) {
        // The buttons come from the state alone: there is no window, page object or history.
        const NavigationButtons buttons = ButtonsOn(row.state);
        EXPECT_EQ(buttons.Next, row.expected.Next) << row.name;
        EXPECT_EQ(buttons.Previous, row.expected.Previous) << row.name;
    }
}

} // namespace
