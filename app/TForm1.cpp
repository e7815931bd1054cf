/*
 * Builds the main window and runs the program's start-up load once, after the window first appears
 * on screen. The constructor attaches the message log form as the log's sink and sets up the
 * checksum lists, and the destructor undoes both. The first showEvent defers FormShow through the
 * event loop; FormShow loads settings, language texts, sounds and icon sets, then applies the
 * saved geometry and emits StartupFinished. closeEvent saves the geometry and closes the language
 * file.
 */
#include "TForm1.h"

#include "IconSets.h"
#include "TFormMessagelog.h"
#include "checksumfile/ChecksumFileReader.h"
#include "program/Program.h"
#include "settings/WindowGeometry.h"

#include <QCloseEvent>
#include <QShowEvent>
#include <QTimer>

TForm1::TForm1(Program& program, QWidget* parent) : QMainWindow(parent), m_program(program)
{
    setWindowTitle(QStringLiteral("Quorvane"));
    resize(756, 512);
    FormMessagelog = new TFormMessagelog(program.Config, this);
    // Cleared again in the destructor body, which runs before Qt deletes the child log form, so
    // logging never reaches a destroyed widget.
    m_program.Log.SetSink(FormMessagelog);
    InitChecksumLists(m_program.Run.ChecksumRec);
}

TForm1::~TForm1()
{
    FreeChecksumLists(m_program.Run.ChecksumRec);
    m_program.Log.SetSink(nullptr);
}

void TForm1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Set before the deferred load runs, so a repeated show while it is pending does not queue it
    // again.
    if (m_startupDone) return;
    m_startupDone = true;
    // After the window is on screen, so that the messages of the load have a parent to sit on.
    QTimer::singleShot(0, this, [this] { FormShow(); });
}

void TForm1::FormShow()
{
    LoadSettingsAtStartup(m_program.Config, m_program.Lang, m_program.Startup);
    m_program.Messages.FillMessageTexts(m_program.Lang);
    m_program.Sounds.LoadSoundEvents();
    Icons = std::make_unique<IconSets>(m_program.Config, m_program.Host, m_program.Messages);
    Icons->SetUpAtStart();
    ApplyGeometry();
    emit StartupFinished();
}

void TForm1::ApplyGeometry()
{
    const StartupState& saved = m_program.Startup;
    // Both saved dimensions must be positive to resize; the position is applied regardless, so a
    // saved 0,0 places the window at the top-left corner.
    if (saved.Width > 0 && saved.Height > 0) resize(saved.Width, saved.Height);
    move(saved.Left, saved.Top);
}

void TForm1::SaveGeometry()
{
    WriteWindowGeometry(m_program.Config, SavedWindow::Main, width(), height(), x(), y());
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // A window never shown has no geometry worth saving, so the stored values are left untouched.
    if (m_startupDone) SaveGeometry();
    if (m_program.Lang.LanguageLoaded) m_program.Lang.CloseLanguageFile();
    QMainWindow::closeEvent(event);
}
