/*
 * Maps each job phase to the wizard page that shows it; both missing-files phases share one page.
 */
#include "wizard/PhasePage.h"

WizardPage PageOfPhase(JobPhase phase)
{
    switch (phase) {
    case JobPhase::Preparing: return WizardPage::Preparations;
    case JobPhase::Checking: return WizardPage::Progress;
    case JobPhase::AskingToReplace: return WizardPage::FileExists;
    case JobPhase::ReplaceRefused: return WizardPage::FileName;
    case JobPhase::ScanningForMissingFiles:
    case JobPhase::MissingFilesListed: return WizardPage::MissingFiles;
    case JobPhase::Stopped: return WizardPage::Start;
    case JobPhase::ToolsJobStopped: return WizardPage::ToolsMenu;
    case JobPhase::Finished: return WizardPage::Summary;
    }
    // Reached only for a value outside the listed phases, which then shows the start page.
    return WizardPage::Start;
}
