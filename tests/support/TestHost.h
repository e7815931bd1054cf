#pragma once

#include "host/UiHost.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

// Thrown by the test host where the program would end, so that a test can observe the end.
struct ProgramEnded {
    int ExitCode = 0;
};

// Records what the core shows and answers the configuration error window from a script.
class TestHost : public UiHost {
public:
    void ShowError(const std::string& text) override { Errors.push_back(text); }
    void ShowInfo(const std::string& text) override { Infos.push_back(text); }
    void ShowMessage(const std::string& text) override { Messages.push_back(text); }
    ConfigErrorAnswer ShowConfigError(const ConfigErrorReport& report) override
    {
        ConfigErrors.push_back(report);
        if (ConfigErrorAnswers.empty()) return ConfigErrorAnswer::Ok;
        const ConfigErrorAnswer answer = ConfigErrorAnswers.front();
        ConfigErrorAnswers.pop_front();
        if (BeforeConfigErrorAnswer) BeforeConfigErrorAnswer();
        return answer;
    }
    ErrorDialogAnswer ShowErrorDialog(const ErrorDialogRequest& request) override
    {
        ErrorDialogs.push_back(request);
        if (ErrorDialogAnswers.empty()) return ErrorDialogAnswer::Cancel;
        const ErrorDialogAnswer answer = ErrorDialogAnswers.front();
        ErrorDialogAnswers.pop_front();
        if (BeforeErrorDialogAnswer) BeforeErrorDialogAnswer();
        return answer;
    }
    BugNoticeAnswer ShowBugNotice(const std::vector<std::string>& lines) override
    {
        BugNotices.push_back(lines);
        return BugNoticeAnswerToGive;
    }
    void EndProgram(int exitCode) override { throw ProgramEnded{exitCode}; }
    void ProcessEvents() override
    {
        if (OnProcessEvents) OnProcessEvents();
    }
    bool AskRetryCancel(const std::string& text) override
    {
        RetryCancelQuestions.push_back(text);
        if (RetryCancelAnswers.empty()) return false;
        const bool retry = RetryCancelAnswers.front();
        RetryCancelAnswers.pop_front();
        if (BeforeRetryCancelAnswer) BeforeRetryCancelAnswer();
        return retry;
    }

    std::vector<std::string> Errors;
    std::vector<std::string> Infos;
    std::vector<std::string> Messages;
    std::vector<ConfigErrorReport> ConfigErrors;
    std::deque<ConfigErrorAnswer> ConfigErrorAnswers;
    std::vector<ErrorDialogRequest> ErrorDialogs;
    std::deque<ErrorDialogAnswer> ErrorDialogAnswers; // Cancel when none is left
    std::function<void()> BeforeErrorDialogAnswer;
    std::vector<std::vector<std::string>> BugNotices;
    BugNoticeAnswer BugNoticeAnswerToGive = BugNoticeAnswer::Ok;
    // Runs while the window is "open", as a user mending a file before pressing Retry.
    std::function<void()> BeforeConfigErrorAnswer;
    // Runs at every turn of the user interface, as a user clicking during a job.
    std::function<void()> OnProcessEvents;
    std::vector<std::string> RetryCancelQuestions;
    std::deque<bool> RetryCancelAnswers; // true Retry; Cancel when none is left
    std::function<void()> BeforeRetryCancelAnswer;
};
