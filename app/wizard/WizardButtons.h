#pragma once

#include "wizard/WizardPage.h"

// What Next and Previous depend on besides the page shown.
struct NavigationState {
    WizardPage Page = WizardPage::Start;
    // The page's own condition for going on holds: a list is loaded, a name is long enough, a
    // selection is made, a job offers to go on. Pages without a condition ignore it.
    bool PageComplete = true;
    // The run was started with a checksum file on the command line: there is no start page to
    // go back to.
    bool CommandLineRun = false;
    // The page is at work on what it shows (a folder scan): the page stays until it is done.
    bool PageBusy = false;
};

struct NavigationButtons {
    bool Next = false;
    bool Previous = false;

    bool operator==(const NavigationButtons&) const = default;
};

// Whether Next and Previous can be pressed: the one place that decides it.
NavigationButtons ButtonsOn(const NavigationState& state);
