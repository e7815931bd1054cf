/*
 * Builds the message log window with two read-only memos on tabs, Log and Debug Messages, and
 * takes log lines through AppendLine with Windows line ends turned into single newlines. On each
 * show FormShow restores the saved size and position when a saved geometry exists and decides
 * whether the tab bar shows. On each close FormClose writes the current geometry back to the
 * configuration, so the two form a round trip.
 */
#include "TFormMessagelog.h"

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
    // Each memo fills its page without margins, never wraps, and always shows both scroll bars so
    // long lines can be scrolled sideways.
    auto* memo = new QPlainTextEdit(parent);
    memo->setReadOnly(true);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // This installs the page's layout, so the page given must not have one yet.
    auto* layout = new QVBoxLayout(parent);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(memo);
    return memo;
}

} // namespace

TFormMessagelog::TFormMessagelog(ConfigStore& config, QWidget* parent)
    : QWidget(parent, Qt::Window), m_config(config)
{
    setWindowTitle(QStringLiteral("MessageLog"));
    resize(700, 400);
    DebugNotebook = new QTabWidget(this);
    // The pages start without a parent; addTab reparents them to the notebook, which then owns
    // them.
    Page_0_Log = new QWidget;
    Memo1 = MakeMemo(Page_0_Log);
    Page_1_DebugMessages = new QWidget;
    DebugMemo = MakeMemo(Page_1_DebugMessages);
    DebugNotebook->addTab(Page_0_Log, QStringLiteral("Log"));
    DebugNotebook->addTab(Page_1_DebugMessages, QStringLiteral("Debug Messages"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(DebugNotebook);
}

void TFormMessagelog::AppendLine(const std::string& text)
{
    // Each call becomes at least one new paragraph in the log memo.
    Memo1->appendPlainText(QString::fromStdString(ReplaceAll(text, "\r\n", "\n")));
}

void TFormMessagelog::Clear()
{
    // Only the log memo is emptied; the debug memo keeps its text.
    Memo1->clear();
}

void TFormMessagelog::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    FormShow();
}

void TFormMessagelog::FormShow()
{
    const std::optional<WindowGeometry> saved = ReadWindowGeometry(m_config, SavedWindow::MessageLog);
    // Without a complete saved geometry the window keeps its own size and its tabs.
    if (!saved) return;
    resize(saved->Width, saved->Height);
    move(saved->Left, saved->Top);
    // Outside debug mode the tab bar is hidden and the log page is brought to the front, since no
    // tab would be there to select it.
    DebugNotebook->tabBar()->setVisible(m_debugMode);
    if (!m_debugMode) DebugNotebook->setCurrentWidget(Page_0_Log);
}

void TFormMessagelog::closeEvent(QCloseEvent* event)
{
    FormClose();
    QWidget::closeEvent(event);
}

void TFormMessagelog::FormClose()
{
    WriteWindowGeometry(m_config, SavedWindow::MessageLog, width(), height(), x(), y());
}
