/*
 * Builds the read-buffer page from its form and registers its one radio group with the bindings
 * that load and store it.
 */
#include "settings/BuffersPage.h"

#include "settings/SettingBindings.h"
#include "ui_BuffersPage.h"

BuffersPage::BuffersPage(QWidget* parent) : QWidget(parent), m_ui(std::make_unique<Ui::BuffersPage>())
{
    m_ui->setupUi(this);
}

BuffersPage::~BuffersPage() = default;

void BuffersPage::Bind(SettingBindings& bindings)
{
    bindings.RadioGroup(Setting::ReadBufferSize, m_ui->rgBuffers);
}
