#pragma once

// The pages of the wizard, by their number in the page stack. Router pages show nothing: their
// entry sends Next or Previous on to the page that the task walks next.
enum class WizardPage {
    Start = 0,
    ChecksumType = 1,
    AfterFileOverview = 2,  // router: verify options, or the create run of an import
    BeforeFileOverview = 3, // router: back to the task or the layout choice
    FileOverview = 4,
    FileName = 5,
    StartCreate = 6, // router: starts the create run
    FileExists = 7,
    Unused8 = 8,
    Progress = 9,
    Summary = 10,
    Unused11 = 11,
    MissingFiles = 12,
    Unused13 = 13,
    BackToStart = 14, // router
    ToolsMenu = 15,
    MultiSelection = 16,
    AfterMultiSelection = 17, // router by the tools task
    BeforeMultiCreate = 18,   // router: back to the selection
    MultiCreate = 19,
    StartMultiRun = 20,    // router: starts the tools run
    AfterMultiCreate = 21, // router: back to the selection
    Unused22 = 22,
    Unused23 = 23,
    Preparations = 24,
    BeforeVerifyOptions = 25, // router: back to the file overview or the selection
    VerifyOptions = 26,
    StartVerify = 27, // router: starts the verify run
    TimerResults = 28,
    BeforeTimerMenu = 29, // router: back to the selection
    TimerMenu = 30,
};
inline constexpr int kWizardPageCount = 31;
