/*
 * Carries out the core's user-interface calls with Qt: plain texts go to modal message boxes, and
 * configuration errors, error dialogs and internal-error notices go to their own windows, all
 * parented to the window given to SetParentWindow. The language and icon pointers may still be
 * null when a box opens, so the caption falls back to English and the icons to none. ProcessEvents
 * keeps the window responsive during long work without handling events on every call.
 */
#include "shell/QtUiHost.h"

#include "dialogs/ConfigErrorWindow.h"
#include "dialogs/ErrorDialog.h"
#include "icons/IconSets.h"
#include "dialogs/InternalErrorDialog.h"
#include "shell/WindowText.h"
#include "settings/Language.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>

namespace {

// The pause after which pending events are handled again; a click is still seen at once
// for a person, while a tight hashing loop does not pay for a call per block.
constexpr qint64 kEventIntervalMs = 5;

void ShowBox(QWidget* parent, QMessageBox::Icon icon, const QString& caption, const std::string& text)
{
    QMessageBox box(icon, caption, QString::fromStdString(text), QMessageBox::Ok, parent);
    box.exec();
}

} // namespace

QtUiHost::QtUiHost() = default;
QtUiHost::~QtUiHost() = default;

QString QtUiHost::ErrorCaption() const
{
    // With no language set, or before its file is loaded, the caption is the built-in English
    // word.
    if (m_language && m_language->LanguageLoaded) return WindowText(m_language->LangText("Errors", "Error"));
    return QStringLiteral("Error");
}

void QtUiHost::ShowError(const std::string& text)
{
    ShowBox(m_parent, QMessageBox::Critical, ErrorCaption(), text);
}

void QtUiHost::ShowInfo(const std::string& text)
{
    ShowBox(m_parent, QMessageBox::Information, QStringLiteral("Information"), text);
}

void QtUiHost::ShowMessage(const std::string& text)
{
    ShowBox(m_parent, QMessageBox::NoIcon, QApplication::applicationDisplayName(), text);
}

ConfigErrorAnswer QtUiHost::ShowConfigError(const ConfigErrorReport& report)
{
    ConfigErrorWindow form(m_parent);
    form.SetReport(report);
    return form.Answer(form.exec());
}

ErrorDialogAnswer QtUiHost::ShowErrorDialog(const ErrorDialogRequest& request)
{
    ErrorDialog dialog(m_parent);
    dialog.Fill(request, m_language, m_icons ? &m_icons->CurrentIconList() : nullptr);
    return ErrorDialog::Answer(dialog.exec());
}

BugNoticeAnswer QtUiHost::ShowBugNotice(const std::vector<std::string>& lines)
{
    // The dialog is made on the first notice only and then kept, so later notices add their lines
    // to those already shown; the InfoForm connection is made once along with it.
    if (!m_internalErrorDialog) {
        m_internalErrorDialog = std::make_unique<InternalErrorDialog>(m_parent);
        QObject::connect(m_internalErrorDialog.get(), &InternalErrorDialog::InfoFormRequested, [this] {
            if (m_showDebugInfo) m_showDebugInfo();
        });
    }
    m_internalErrorDialog->AppendLines(lines);
    return m_internalErrorDialog->exec() == InternalErrorDialog::ResultOk ? BugNoticeAnswer::Ok
                                                                          : BugNoticeAnswer::Closed;
}

void QtUiHost::EndProgram(int exitCode)
{
    std::fflush(nullptr);
    std::exit(exitCode);
}

bool QtUiHost::AskRetryCancel(const std::string& text)
{
    QMessageBox box(QMessageBox::Critical, ErrorCaption(), QString::fromStdString(text),
                    QMessageBox::Cancel | QMessageBox::Retry, m_parent);
    return box.exec() == QMessageBox::Retry;
}

void QtUiHost::ProcessEvents()
{
    // At most one processEvents call per 5 ms: a call 3 ms after the last returns at once, and one
    // at 6 ms handles events and restarts the clock. The very first call always handles them,
    // because the timer is not yet valid.
    if (m_sinceEvents.isValid() && m_sinceEvents.elapsed() < kEventIntervalMs) return;
    QApplication::processEvents();
    m_sinceEvents.start();
}
