/*
 * Builds the main window and runs the program's start-up load once, after the window first appears
 * on screen. The constructor attaches the message log window as the log's sink and sets up the
 * checksum lists; the destructor undoes both. The first showEvent defers FinishStartup through the
 * event loop, which loads settings, language texts, sounds and icon sets, then applies the saved
 * geometry and emits StartupFinished. closeEvent saves the geometry and closes the language file.
 */
#include "MainWindow.h"

#include "IconSets.h"
#include "MessageLogWindow.h"
#include "checksumfile/ChecksumFileReader.h"
#include "program/Program.h"
#include "settings/WindowGeometry.h"

#include <QCloseEvent>
#include <QShowEvent>
#include <QTimer>

MainWindow::MainWindow(Program& program, QWidget* parent) : QMainWindow(parent), m_program(program)
{
    setWindowTitle(QStringLiteral("Quorvane"));
    resize(756, 512);
    LogWindow = new MessageLogWindow(program.Config, this);
    // The sink is cleared again in the destructor body, which runs before Qt deletes the child log
    // window, so the log never writes to a destroyed widget.
    m_program.Log.SetSink(LogWindow);
    InitChecksumLists(m_program.Run.Checksums);
}

MainWindow::~MainWindow()
{
    FreeChecksumLists(m_program.Run.Checksums);
    m_program.Log.SetSink(nullptr);
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The flag is set before the deferred load runs, so a second show while the load is pending
    // does not queue it twice.
    if (m_startupDone) return;
    m_startupDone = true;
    // After the window is on screen, so that the messages of the load have a parent to sit on.
    QTimer::singleShot(0, this, [this] { FinishStartup(); });
}

void MainWindow::FinishStartup()
{
    LoadSettingsAtStartup(m_program.Config, m_program.Lang, m_program.Startup);
    m_program.Messages.FillMessageTexts(m_program.Lang);
    m_program.Sounds.LoadSoundEvents();
    Icons = std::make_unique<IconSets>(m_program.Config, m_program.Host, m_program.Messages);
    Icons->SetUpAtStart();
    ApplyGeometry();
    emit StartupFinished();
}

void MainWindow::ApplyGeometry()
{
    const StartupState& saved = m_program.Startup;
    // Size is restored only when both saved values are positive; the position is always applied,
    // so a saved 0,0 puts the window at the top-left corner.
    if (saved.Width > 0 && saved.Height > 0) resize(saved.Width, saved.Height);
    move(saved.Left, saved.Top);
}

void MainWindow::SaveGeometry()
{
    WriteWindowGeometry(m_program.Config, SavedWindow::Main, width(), height(), x(), y());
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // A window that was never shown has no geometry worth keeping, so nothing is written over the
    // saved values.
    if (m_startupDone) SaveGeometry();
    if (m_program.Lang.LanguageLoaded) m_program.Lang.CloseLanguageFile();
    QMainWindow::closeEvent(event);
}
