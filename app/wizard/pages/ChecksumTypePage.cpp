/*
 * The create task's layout page. It maps its radio buttons to a command-line type name, and from
 * that name and the tag box to a ListType. A click on a button shows that type's description in
 * the info label; all four longer digests share one description. Each toggle re-checks whether the
 * type has a tagged form, and that enables or greys the BSD tags box. ListChosen only counts the
 * tag box while it is enabled.
 */
#include "wizard/pages/ChecksumTypePage.h"

#include "settings/MessageTexts.h"
#include "shell/WindowText.h"
#include "ui_ChecksumTypePage.h"

#include <QEvent>

#include <utility>

ChecksumTypePage::ChecksumTypePage(const MessageTexts& messages, QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::ChecksumTypePage>()), m_messages(messages)
{
    // setupUi must come first, since the table below reads the widgets it creates.
    m_ui->setupUi(this);
    const std::pair<QRadioButton*, Msg> descriptions[] = {
        {m_ui->RadioSFV, Msg::Type0},         {m_ui->RadioMD5V1, Msg::Type1},
        {m_ui->RadioMD5V2, Msg::Type2},       {m_ui->RadioMD5V3, Msg::Type3},
        {m_ui->RadioMD5V4, Msg::Type4},       {m_ui->RadioSHA1, Msg::TypeDigest},
        {m_ui->RadioSHA256, Msg::TypeDigest}, {m_ui->RadioSHA512, Msg::TypeDigest},
        {m_ui->RadioBLAKE2b, Msg::TypeDigest}};
    for (const auto& [radio, text] : descriptions) {
        connect(radio, &QRadioButton::clicked, this,
                [this, text = text] { m_ui->LabelChecksumFileTypeInfo->setText(WindowText(m_messages.Text(text))); });
        // toggled fires for the button turned off as well as the one turned on, so the tag box is
        // re-checked on every change of choice.
        connect(radio, &QRadioButton::toggled, this, &ChecksumTypePage::OfferTagLines);
    }
    m_ui->GroupBoxCreateChecksumFileType->installEventFilter(this);
    // Sets the tag box to match the type checked in the form before any toggle has happened.
    OfferTagLines();
}

ChecksumTypePage::~ChecksumTypePage() = default;

std::string_view ChecksumTypePage::TypeName() const
{
    // The type names of the command line's create job, so that both write the same lists.
    const std::pair<const QRadioButton*, std::string_view> types[] = {
        {m_ui->RadioMD5V1, "md5v1"},   {m_ui->RadioMD5V2, "md5v2"},    {m_ui->RadioMD5V3, "md5v3"},
        {m_ui->RadioMD5V4, "md5v4"},   {m_ui->RadioSHA1, "sha1"},      {m_ui->RadioSHA256, "sha256"},
        {m_ui->RadioSHA512, "sha512"}, {m_ui->RadioBLAKE2b, "blake2b"}};
    // With no listed button checked, which includes the SFV button, the result is "sfv".
    for (const auto& [radio, type] : types)
        if (radio->isChecked()) return type;
    return "sfv";
}

ListType ChecksumTypePage::ListChosen() const
{
    // A tag box that is checked but disabled is ignored, so a type without a tagged form never
    // asks for tags.
    return ListTypeOfOptions(TypeName(), m_ui->CheckBoxBsdTags->isEnabled() && m_ui->CheckBoxBsdTags->isChecked());
}

ChecksumLayout ChecksumTypePage::Layout() const
{
    return ListChosen().Layout;
}

// These only enable or disable the buttons; one that is already checked stays checked.
void ChecksumTypePage::OfferLayouts(bool md5Layout2, bool md5Layout3, bool md5Layout4)
{
    m_ui->RadioMD5V2->setEnabled(md5Layout2);
    m_ui->RadioMD5V3->setEnabled(md5Layout3);
    m_ui->RadioMD5V4->setEnabled(md5Layout4);
}

// A type whose tagged request yields ChecksumLayout::None has no tag lines, so the box is greyed.
void ChecksumTypePage::OfferTagLines()
{
    // Tag lines are written only for the longer digests.
    m_ui->CheckBoxBsdTags->setEnabled(ListTypeOfOptions(TypeName(), true).Layout != ChecksumLayout::None);
}

void ChecksumTypePage::ShowFirstDescription()
{
    m_ui->LabelChecksumFileTypeInfo->setText(QString::fromStdString(m_messages.Text(Msg::Type0)));
}

// A release on the frame re-shows layout 2's or 3's description when one of them is chosen; for
// any other choice the label is left as it is.
bool ChecksumTypePage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui->GroupBoxCreateChecksumFileType && event->type() == QEvent::MouseButtonRelease) {
        if (m_ui->RadioMD5V2->isChecked())
            m_ui->LabelChecksumFileTypeInfo->setText(WindowText(m_messages.Text(Msg::Type2)));
        else if (m_ui->RadioMD5V3->isChecked())
            m_ui->LabelChecksumFileTypeInfo->setText(WindowText(m_messages.Text(Msg::Type3)));
    }
    // Returns the base result, so the event is not swallowed.
    return QWidget::eventFilter(watched, event);
}
