#pragma once

#include "jobs/JobView.h"
#include "wizard/WizardPage.h"

// The page that shows a job's phase.
WizardPage PageOfPhase(JobPhase phase);
