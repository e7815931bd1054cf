#pragma once

#include "program/MessageLog.h"

#include <QString>
#include <QWidget>

#include <string>
#include <vector>

class ConfigStore;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTimer;

// The log window: the job protocol on its first page, debug messages on the second.
// It keeps its size and place in the configuration; Close and Escape close it.
class MessageLogWindow : public QWidget, public LogSink {
    Q_OBJECT
public:
    explicit MessageLogWindow(ConfigStore& config, QWidget* parent = nullptr);

    void SetDebugMode(bool debug) { m_debugMode = debug; }

    void AppendLine(const std::string& text) override;
    // Lines for the debug page, which only debug mode shows.
    void AppendDebugLines(const std::vector<std::string>& lines);
    void Clear() override;
    // The protocol as shown, with the lines still waiting to be drawn.
    QString Text();

    QTabWidget* Tabs;
    QWidget* LogPage;
    QPlainTextEdit* LogText;
    QWidget* DebugPage;
    QPlainTextEdit* DebugText;
    QPushButton* ButtonClose;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Lines arrive one per file during a job; they are drawn together, a few times a second.
    void ShowPendingLines();
    void ApplySavedGeometry();
    void SaveGeometry();

    ConfigStore& m_config;
    bool m_debugMode = false;
    std::vector<std::string> m_pending;
    QTimer* m_drawPending;
};
