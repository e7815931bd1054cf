/*
 * Registers this page's two bad-file radio groups, one for normal runs and one for timer runs,
 * with the dialog's shared setting bindings.
 */
#include "settings/BadFilePage.h"

#include "settings/SettingBindings.h"
#include "ui_BadFilePage.h"

BadFilePage::BadFilePage(QWidget* parent) : QWidget(parent), m_ui(std::make_unique<Ui::BadFilePage>())
{
    m_ui->setupUi(this);
}

BadFilePage::~BadFilePage() = default;

void BadFilePage::Bind(SettingBindings& bindings)
{
    bindings.RadioGroup(Setting::BadFileAction, m_ui->rgFileHandleNormal);
    bindings.RadioGroup(Setting::TimerBadFileAction, m_ui->rgFileHandleTimer);
}
