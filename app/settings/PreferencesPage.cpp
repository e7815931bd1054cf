/*
 * Builds the preferences page and binds its two radio groups and six check boxes to their
 * settings. The dialog then loads and stores them all through the shared bindings.
 */
#include "settings/PreferencesPage.h"

#include "settings/SettingBindings.h"
#include "ui_PreferencesPage.h"

PreferencesPage::PreferencesPage(QWidget* parent) : QWidget(parent), m_ui(std::make_unique<Ui::PreferencesPage>())
{
    m_ui->setupUi(this);
}

PreferencesPage::~PreferencesPage() = default;

// Radio groups are found through their buttons' names, so every group named here needs
// "<group>_ItemN" buttons in the form.
void PreferencesPage::Bind(SettingBindings& bindings)
{
    bindings.RadioGroup(Setting::FileSizeLayout, m_ui->rgFileSize);
    bindings.RadioGroup(Setting::CommentDisplay, m_ui->rgComments);
    bindings.CheckBox(Setting::ConfirmCancel, m_ui->CheckBoxCancelConfirm);
    bindings.CheckBox(Setting::AllowImport, m_ui->CheckBoxAllowImport);
    bindings.CheckBox(Setting::ProgressBarOff, m_ui->CheckBoxFileCheckProgressBar);
    bindings.CheckBox(Setting::ProgressBarFix, m_ui->CheckBoxVistaWin7Fix);
    bindings.CheckBox(Setting::LeftPanelOff, m_ui->CheckBoxDisableLeftPanel);
    bindings.CheckBox(Setting::NotificationsOff, m_ui->CheckBoxDisableNotifications);
}
