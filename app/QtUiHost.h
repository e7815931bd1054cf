#pragma once

#include "host/UiHost.h"

#include <QElapsedTimer>

class QWidget;

// The desktop program's answers to the core: message boxes, the configuration error window,
// and the event loop for long work.
class QtUiHost : public UiHost {
public:
    void SetParentWindow(QWidget* parent) { m_parent = parent; }

    void ShowError(const std::string& text) override;
    void ShowInfo(const std::string& text) override;
    void ShowMessage(const std::string& text) override;
    ConfigErrorAnswer ShowConfigError(const ConfigErrorReport& report) override;
    void EndProgram(int exitCode) override;
    void ProcessEvents() override;

private:
    QWidget* m_parent = nullptr;
    QElapsedTimer m_sinceEvents;
};
