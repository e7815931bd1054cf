/*
 * Builds the MD5 options page and binds its three check boxes, each stored as "1" or "0", to the
 * layout settings.
 */
#include "settings/Md5OptionsPage.h"

#include "settings/SettingBindings.h"
#include "ui_Md5OptionsPage.h"

Md5OptionsPage::Md5OptionsPage(QWidget* parent) : QWidget(parent), m_ui(std::make_unique<Ui::Md5OptionsPage>())
{
    m_ui->setupUi(this);
}

Md5OptionsPage::~Md5OptionsPage() = default;

void Md5OptionsPage::Bind(SettingBindings& bindings)
{
    bindings.CheckBox(Setting::OfferMd5Layout2, m_ui->CheckBoxMD5V2);
    bindings.CheckBox(Setting::OfferMd5Layout3, m_ui->CheckBoxMD5V3);
    bindings.CheckBox(Setting::OfferMd5Layout4, m_ui->CheckBoxMD5V4);
}
