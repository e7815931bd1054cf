#pragma once

#include "host/UiHost.h"

#include <QElapsedTimer>
#include <QString>

#include <functional>
#include <memory>

class IconSets;
class Language;
class QWidget;
class InternalErrorDialog;

// The desktop program's answers to the core: message boxes, the configuration error window,
// and the event loop for long work.
class QtUiHost : public UiHost {
public:
    QtUiHost();
    ~QtUiHost() override;

    void SetParentWindow(QWidget* parent) { m_parent = parent; }
    // The language file the dialogs take their texts from, once the program has one.
    void SetLanguage(Language* language) { m_language = language; }
    // The icon sets the dialogs draw with, once they are built.
    void SetIcons(IconSets* icons) { m_icons = icons; }

    // Shows the debug information window modally; "InfoForm" of the internal-error notice asks.
    void SetDebugInfoWindow(std::function<void()> show) { m_showDebugInfo = std::move(show); }

    void ShowError(const std::string& text) override;
    void ShowInfo(const std::string& text) override;
    void ShowMessage(const std::string& text) override;
    ConfigErrorAnswer ShowConfigError(const ConfigErrorReport& report) override;
    ErrorDialogAnswer ShowErrorDialog(const ErrorDialogRequest& request) override;
    BugNoticeAnswer ShowBugNotice(const std::vector<std::string>& lines) override;
    [[noreturn]] void EndProgram(int exitCode) override;
    void ProcessEvents() override;
    bool AskRetryCancel(const std::string& text) override;

private:
    // The error boxes' caption in the window's language.
    QString ErrorCaption() const;

    QWidget* m_parent = nullptr;
    Language* m_language = nullptr;
    IconSets* m_icons = nullptr;
    std::function<void()> m_showDebugInfo;
    std::unique_ptr<InternalErrorDialog> m_internalErrorDialog; // lives on, so that earlier notices stay in it
    QElapsedTimer m_sinceEvents;
};
