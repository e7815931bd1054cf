/*
 * Builds the log window: a tab widget holding a read-only log memo and a debug memo. Log lines
 * reach it through AppendLine, with Windows line ends turned into single newlines. Each show moves
 * and sizes the window from the saved geometry, when there is one, and each close writes the
 * current geometry back, so the two form a round trip through the configuration.
 */
#include "MessageLogWindow.h"

#include "base/Text.h"
#include "settings/WindowGeometry.h"

#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QPlainTextEdit* MakeMemo(QWidget* parent)
{
    // Each memo fills its page with no margins, never wraps, and always shows both scroll bars so
    // long log lines can be scrolled sideways.
    auto* memo = new QPlainTextEdit(parent);
    memo->setReadOnly(true);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // This installs the page's layout, so the page given must not already have one.
    auto* layout = new QVBoxLayout(parent);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(memo);
    return memo;
}

} // namespace

MessageLogWindow::MessageLogWindow(ConfigStore& config, QWidget* parent) : QWidget(parent, Qt::Window), m_config(config)
{
    setWindowTitle(QStringLiteral("MessageLog"));
    resize(700, 400);
    Tabs = new QTabWidget(this);
    // The pages are created without a parent; addTab below reparents them to the tab widget, which
    // then owns them.
    LogPage = new QWidget;
    LogText = MakeMemo(LogPage);
    DebugPage = new QWidget;
    DebugText = MakeMemo(DebugPage);
    Tabs->addTab(LogPage, QStringLiteral("Log"));
    Tabs->addTab(DebugPage, QStringLiteral("Debug Messages"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Tabs);
}

void MessageLogWindow::AppendLine(const std::string& text)
{
    // appendPlainText adds the text as a new paragraph, so each call yields at least one line in
    // the memo.
    LogText->appendPlainText(QString::fromStdString(ReplaceAll(text, "\r\n", "\n")));
}

void MessageLogWindow::Clear()
{
    // Only the log memo is emptied; the debug memo keeps its text.
    LogText->clear();
}

void MessageLogWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    ApplySavedGeometry();
}

void MessageLogWindow::ApplySavedGeometry()
{
    const std::optional<WindowGeometry> saved = ReadWindowGeometry(m_config, SavedWindow::MessageLog);
    // Without a complete saved geometry the window keeps its own size and its tabs.
    if (!saved) return;
    resize(saved->Width, saved->Height);
    move(saved->Left, saved->Top);
    // The tab bar is shown only in debug mode; otherwise the log page is forced to the front,
    // since its tab cannot be reached.
    Tabs->tabBar()->setVisible(m_debugMode);
    if (!m_debugMode) Tabs->setCurrentWidget(LogPage);
}

void MessageLogWindow::closeEvent(QCloseEvent* event)
{
    SaveGeometry();
    QWidget::closeEvent(event);
}

void MessageLogWindow::SaveGeometry()
{
    WriteWindowGeometry(m_config, SavedWindow::MessageLog, width(), height(), x(), y());
}
