#include "wizard/pages/MultiCreatePage.h"

#include "ui_MultiCreatePage.h"

MultiCreatePage::MultiCreatePage(QWidget* parent) : QWidget(parent), m_ui(std::make_unique<Ui::MultiCreatePage>())
{
    m_ui->setupUi(this);
}

MultiCreatePage::~MultiCreatePage() = default;
