/*
 * Checks the site name as it is typed, and enables the directory-tag frame only for the first tag
 * choice. Both settings are loaded and stored by SettingBindings. Each edit of the name shows or
 * hides the note and emits SiteNameAcceptableChanged. SiteNameAcceptable gives the same verdict on
 * demand.
 */
#include "settings/TagsPage.h"

#include "settings/SettingBindings.h"
#include "ui_TagsPage.h"

namespace {

// What is wrong with a site name; empty when nothing is.
QString SiteNameFault(const QString& name)
{
    // The checks run in order, and the first fault found is the one reported.
    if (name.isEmpty()) return QStringLiteral("The name must not be empty.");
    // The limit is in UTF-8 bytes: 128 "é" characters make 256 bytes and are refused, though the
    // name is only 128 characters long.
    if (name.toUtf8().size() > 255) return QStringLiteral("The name is longer than 255 characters.");
    for (const QChar c : name) {
        if (c == QLatin1Char('/')) return QStringLiteral("The name must not hold a \"/\".");
        if (c.category() == QChar::Other_Control) return QStringLiteral("The name must not hold control characters.");
    }
    return {};
}

} // namespace

TagsPage::TagsPage(QWidget* parent) : QWidget(parent), m_ui(std::make_unique<Ui::TagsPage>())
{
    m_ui->setupUi(this);
    // textChanged also fires when the binding loads the stored name, so the note and the signal
    // follow loaded values as well as typed ones.
    m_ui->LabelSiteNameNote->hide();
    for (QRadioButton* item : {m_ui->RadioTagInfo_Item0, m_ui->RadioTagInfo_Item1})
        connect(item, &QRadioButton::toggled, this, &TagsPage::FollowTagChoice);
    connect(m_ui->EditSiteName, &QLineEdit::textChanged, this, &TagsPage::SiteNameEdited);
}

TagsPage::~TagsPage() = default;

void TagsPage::Bind(SettingBindings& bindings)
{
    bindings.RadioGroup(Setting::CompleteTag, m_ui->RadioTagInfo);
    bindings.Edit(Setting::CompleteTagSiteName, m_ui->EditSiteName);
}

void TagsPage::FollowTagChoice()
{
    // The frame is enabled only while RadioTagInfo_Item0 is checked.
    m_ui->GroupBoxDirectoryTag->setEnabled(m_ui->RadioTagInfo_Item0->isChecked());
}

bool TagsPage::SiteNameAcceptable() const
{
    return SiteNameFault(m_ui->EditSiteName->text()).isEmpty();
}

void TagsPage::SiteNameEdited()
{
    const QString fault = SiteNameFault(m_ui->EditSiteName->text());
    m_ui->LabelSiteNameNote->setText(fault);
    m_ui->LabelSiteNameNote->setVisible(!fault.isEmpty());
    emit SiteNameAcceptableChanged(fault.isEmpty());
}
