#pragma once

#include "shell/QtUiHost.h"

#include <string>
#include <vector>

// The desktop program's real host for window tests, but message boxes are recorded instead of
// shown, and where the program would end, the exit code is thrown.
class RecordingQtHost : public QtUiHost {
public:
    void ShowError(const std::string& text) override { Errors.push_back(text); }
    void ShowInfo(const std::string& text) override { Infos.push_back(text); }
    void ShowMessage(const std::string& text) override { Messages.push_back(text); }
    void EndProgram(int exitCode) override { throw exitCode; }
    std::vector<std::string> Errors;
    std::vector<std::string> Infos;
    std::vector<std::string> Messages;
};
