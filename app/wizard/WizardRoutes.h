#pragma once

#include "jobs/ToolsTask.h"
#include "wizard/WizardPage.h"

// What the way through the wizard depends on.
struct WizardState {
    bool VerifyTask = false; // the start page's task: verify, else create
    bool ImportMode = false; // a create continues an existing checksum file
    bool ToolsMode = false;  // the Tools pages' selection of folders is worked on
    ToolsTask Tools = ToolsTask::Verify;
};

// What entering a page leads to: the page stays, the wizard goes on to another page, or a job
// starts. Next and Previous only move one page on or back; router pages, and the pages a task
// skips, send the wizard on at once.
enum class RouteKind { Stay, Go, RunFilesJob, RunCreateJob, RunToolsJob };
struct Route {
    RouteKind Kind = RouteKind::Stay;
    WizardPage Page = WizardPage::Start; // where Go leads

    bool operator==(const Route&) const = default;
};

Route RouteOnEntry(WizardPage entered, const WizardState& state);
