#pragma once

#include <QMainWindow>

#include <memory>

struct Program;
class IconSets;
class TFormMessagelog;

// The main window. Its first show runs the start-up load; it grows into the wizard.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(Program& program, QWidget* parent = nullptr);

    ~TForm1() override;

    bool StartupDone() const { return m_startupDone; }

    TFormMessagelog* FormMessagelog;
    // The six icon sets; built at the first show, when the settings are there.
    std::unique_ptr<IconSets> Icons;

signals:
    // The start-up load of the first show has run.
    void StartupFinished();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormShow();
    void ApplyGeometry();
    void SaveGeometry();

    Program& m_program;
    bool m_startupDone = false;
};
