#pragma once

#include <QMainWindow>

#include <memory>

struct Program;
class IconSets;
class MessageLogWindow;

// The main window. Its first show runs the start-up load; it grows into the wizard.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(Program& program, QWidget* parent = nullptr);

    ~MainWindow() override;

    bool StartupDone() const { return m_startupDone; }

    MessageLogWindow* LogWindow;
    // The six icon sets; built at the first show, when the settings are there.
    std::unique_ptr<IconSets> Icons;

signals:
    // The start-up load of the first show has run.
    void StartupFinished();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FinishStartup();
    void ApplyGeometry();
    void SaveGeometry();

    Program& m_program;
    bool m_startupDone = false;
};
