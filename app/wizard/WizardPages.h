#pragma once

#include "wizard/WizardRoutes.h"
#include "wizard/pages/ChecksumTypePage.h"
#include "wizard/pages/FileExistsPage.h"
#include "wizard/pages/FileNamePage.h"
#include "wizard/pages/MissingFilesPage.h"
#include "wizard/pages/MultiCreatePage.h"
#include "wizard/pages/MultiSelectionPage.h"
#include "wizard/pages/PreparationsPage.h"
#include "wizard/pages/ProgressPage.h"
#include "wizard/pages/StartPage.h"
#include "wizard/pages/SummaryPage.h"
#include "wizard/pages/TimerMenuPage.h"
#include "wizard/pages/TimerResultsPage.h"
#include "wizard/pages/ToolsMenuPage.h"
#include "wizard/pages/VerifyOptionsPage.h"

class MessageTexts;
class QStackedWidget;

// The pages of the wizard, each laid out in a designer file of its own: the pages that have a
// class of their own, and the forms of the others with the widgets on them.
struct WizardPages {
    StartPage* Start = nullptr;
    ChecksumTypePage* ChecksumType = nullptr;
    FileNamePage* FileName = nullptr;
    FileExistsPage* FileExists = nullptr;
    ProgressPage* Progress = nullptr;
    SummaryPage* Summary = nullptr;
    MissingFilesPage* MissingFiles = nullptr;
    ToolsMenuPage* ToolsMenu = nullptr;
    MultiSelectionPage* MultiSelection = nullptr;
    MultiCreatePage* MultiCreate = nullptr;
    PreparationsPage* Preparations = nullptr;
    VerifyOptionsPage* VerifyOptions = nullptr;
    TimerResultsPage* TimerResults = nullptr;
    TimerMenuPage* TimerMenu = nullptr;

    // Puts every page into the stack at its number; router and unused pages stay empty, and
    // the File Overview's place is kept for Place.
    void SetUp(QStackedWidget& notebook, const MessageTexts& messages);
    // Puts a page made elsewhere into its place in the stack.
    static void Place(QStackedWidget& notebook, WizardPage page, QWidget* widget);

    // The start page's task is a verify; else it is a create.
    bool VerifyTaskChosen() const;
    // The task chosen on the Tools menu page.
    ToolsTask ToolsTaskChosen() const;
};
