/*
 * Log window with two tabs of read-only memos. Protocol lines arrive through AppendLine and wait
 * in m_pending. ShowPendingLines draws them in one batch: 200 ms after a line arrives while the
 * window is visible, when the window is shown, or when Text is read. Showing applies the saved
 * geometry from the configuration, and closing writes it back.
 */
#include "dialogs/MessageLogWindow.h"

#include "base/Text.h"
#include "settings/WindowGeometry.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Creates the memo and a margin-less layout that fills the given page with it. Both scroll bars
// always show, and long lines scroll instead of wrapping.
QPlainTextEdit* MakeMemo(QWidget* parent)
{
    auto* memo = new QPlainTextEdit(parent);
    memo->setReadOnly(true);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* layout = new QVBoxLayout(parent);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(memo);
    return memo;
}

} // namespace

namespace {

// Batching delay: lines that arrive within this time of the one that started the timer are drawn
// together.
constexpr int kDrawPendingMs = 200;

} // namespace

MessageLogWindow::MessageLogWindow(ConfigStore& config, QWidget* parent)
    : QWidget(parent, Qt::Window), m_config(config), m_drawPending(new QTimer(this))
{
    // Single-shot, so each batch is drawn once; a later AppendLine starts the timer again.
    m_drawPending->setSingleShot(true);
    m_drawPending->setInterval(kDrawPendingMs);
    connect(m_drawPending, &QTimer::timeout, this, &MessageLogWindow::ShowPendingLines);
    setWindowTitle(QStringLiteral("MessageLog"));
    resize(700, 400);
    Tabs = new QTabWidget(this);
    LogPage = new QWidget;
    LogText = MakeMemo(LogPage);
    DebugPage = new QWidget;
    DebugText = MakeMemo(DebugPage);
    Tabs->addTab(LogPage, QStringLiteral("Log"));
    Tabs->addTab(DebugPage, QStringLiteral("Debug Messages"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Tabs);
    ButtonClose = new QPushButton(QStringLiteral("&Close"), this);
    ButtonClose->setObjectName(QStringLiteral("ButtonClose"));
    connect(ButtonClose, &QPushButton::clicked, this, &QWidget::close);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButtonClose);
    layout->addLayout(buttons);
}

void MessageLogWindow::AppendLine(const std::string& text)
{
    // Kept as given until it is drawn: a job writes lines for every file, mostly unseen.
    m_pending.push_back(text);
    // A hidden window draws its lines when it is shown.
    if (isVisible() && !m_drawPending->isActive()) m_drawPending->start();
}

void MessageLogWindow::ShowPendingLines()
{
    // Stopped so that a draw forced by showEvent or Text is not followed by a second, empty one
    // when the timer fires.
    m_drawPending->stop();
    if (m_pending.empty()) return;
    std::string lines;
    // Joins the lines with '\n' and turns "\r\n" into "\n", then appends everything as one block.
    // For example, pending "a\r\nb" and "c" become "a\nb\nc".
    for (const std::string& line : m_pending) {
        if (!lines.empty()) lines += '\n';
        lines += ReplaceAll(line, "\r\n", "\n");
    }
    m_pending.clear();
    LogText->appendPlainText(QString::fromStdString(lines));
}

QString MessageLogWindow::Text()
{
    // Pending lines are drawn first, so the returned text includes every line received.
    ShowPendingLines();
    return LogText->toPlainText();
}

void MessageLogWindow::AppendDebugLines(const std::vector<std::string>& lines)
{
    for (const std::string& line : lines) DebugText->appendPlainText(QString::fromStdString(line));
}

void MessageLogWindow::Clear()
{
    // Pending lines are dropped and the timer stopped, so nothing written before Clear appears
    // afterwards.
    m_pending.clear();
    m_drawPending->stop();
    LogText->clear();
}

void MessageLogWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    ShowPendingLines();
    // Geometry is read on every show, so reopening uses the size and place saved at the last
    // close.
    ApplySavedGeometry();
}

void MessageLogWindow::ApplySavedGeometry()
{
    const std::optional<WindowGeometry> saved = ReadWindowGeometry(m_config, SavedWindow::MessageLog);
    // Without a complete saved geometry the window keeps its own size and its tabs.
    if (!saved) return;
    resize(saved->Width, saved->Height);
    move(saved->Left, saved->Top);
    // The tab bar and page are set only when a saved geometry was found. Without debug mode, the
    // bar is hidden and the log page is forced to the front.
    Tabs->tabBar()->setVisible(m_debugMode);
    if (!m_debugMode) Tabs->setCurrentWidget(LogPage);
}

void MessageLogWindow::keyPressEvent(QKeyEvent* event)
{
    // Escape closes it, as it closes a dialog; the memos leave the key to their window.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void MessageLogWindow::closeEvent(QCloseEvent* event)
{
    SaveGeometry();
    QWidget::closeEvent(event);
}

void MessageLogWindow::SaveGeometry()
{
    // Called on every close, and both the Close button and Escape go through close().
    WriteWindowGeometry(m_config, SavedWindow::MessageLog, width(), height(), x(), y());
}
