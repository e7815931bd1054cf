#pragma once

#include "host/UiHost.h"

#include <string>
#include <vector>

// Thrown where the program would end, so that the end of one input does not end the run.
struct FuzzProgramEnded {
    int ExitCode = 0;
};

// Shows nothing and answers every question as a user who closes the window would.
class FuzzHost : public UiHost {
public:
    void ShowError(const std::string& /*text*/) override {}
    void ShowInfo(const std::string& /*text*/) override {}
    void ShowMessage(const std::string& /*text*/) override {}
    ConfigErrorAnswer ShowConfigError(const ConfigErrorReport& /*report*/) override
    {
        return ConfigErrorAnswer::Closed;
    }
    ErrorDialogAnswer ShowErrorDialog(const ErrorDialogRequest& /*request*/) override
    {
        return ErrorDialogAnswer::Cancel;
    }
    BugNoticeAnswer ShowBugNotice(const std::vector<std::string>& /*lines*/) override
    {
        return BugNoticeAnswer::Closed;
    }
    void EndProgram(int exitCode) override { throw FuzzProgramEnded{exitCode}; }
};
