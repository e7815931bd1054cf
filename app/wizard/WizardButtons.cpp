#include "wizard/WizardButtons.h"

NavigationButtons ButtonsOn(const NavigationState& state)
{
    const bool complete = state.PageComplete;
    if (state.PageBusy) return {.Next = false, .Previous = false};
    switch (state.Page) {
    case WizardPage::Start: return {.Next = true, .Previous = false};
    case WizardPage::FileOverview:
    case WizardPage::FileName:
    case WizardPage::MultiSelection:
    case WizardPage::MultiCreate: return {.Next = complete, .Previous = true};
    case WizardPage::VerifyOptions: return {.Next = true, .Previous = !state.CommandLineRun};
    // A job offers Next only until it begins its entries; there is no way back into its set-up.
    case WizardPage::Progress: return {.Next = complete, .Previous = false};
    // The results end with their own Ok; Previous shows the files of the run again, but not
    // while a timer goes on verifying (the page's condition says it is stopped).
    case WizardPage::Summary: return {.Next = false, .Previous = complete};
    case WizardPage::TimerResults: return {.Next = false, .Previous = true};
    // The timer page starts its runs with a button of its own, and is left only while its
    // timer is stopped.
    case WizardPage::TimerMenu: return {.Next = false, .Previous = complete};
    // Pages that start a job, pages a job shows while it works, and pages that lead nowhere.
    case WizardPage::StartCreate:
    case WizardPage::StartMultiRun:
    case WizardPage::StartVerify:
    case WizardPage::MissingFiles:
    case WizardPage::Preparations:
    case WizardPage::Unused13: return {.Next = false, .Previous = false};
    default: return {.Next = true, .Previous = true};
    }
}
