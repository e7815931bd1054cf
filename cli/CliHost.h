#pragma once

#include "host/UiHost.h"

// The command line's answer to the core's questions: messages go to standard error,
// the configuration error window becomes a few lines, and a fatal end really ends.
class CliHost : public UiHost {
public:
    void ShowError(const std::string& text) override;
    void ShowInfo(const std::string& text) override;
    void ShowMessage(const std::string& text) override;
    ConfigErrorAnswer ShowConfigError(const ConfigErrorReport& report) override;
    ErrorDialogAnswer ShowErrorDialog(const ErrorDialogRequest& request) override;
    BugNoticeAnswer ShowBugNotice(const std::vector<std::string>& lines) override;
    [[noreturn]] void EndProgram(int exitCode) override;
    bool AskRetryCancel(const std::string& text) override;
};
