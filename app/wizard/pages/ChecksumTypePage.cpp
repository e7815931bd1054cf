#include "wizard/pages/ChecksumTypePage.h"

#include "settings/MessageTexts.h"
#include "shell/WindowText.h"
#include "ui_ChecksumTypePage.h"

#include <QEvent>

ChecksumTypePage::ChecksumTypePage(const MessageTexts& messages, QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::ChecksumTypePage>()), m_messages(messages)
{
    m_ui->setupUi(this);
    const std::pair<QRadioButton*, Msg> descriptions[] = {{m_ui->RadioSFV, Msg::Type0},
                                                          {m_ui->RadioMD5V1, Msg::Type1},
                                                          {m_ui->RadioMD5V2, Msg::Type2},
                                                          {m_ui->RadioMD5V3, Msg::Type3},
                                                          {m_ui->RadioMD5V4, Msg::Type4}};
    for (const auto& [radio, text] : descriptions)
        connect(radio, &QRadioButton::clicked, this,
                [this, text = text] { m_ui->LabelChecksumFileTypeInfo->setText(WindowText(m_messages.Text(text))); });
    m_ui->GroupBoxCreateChecksumFileType->installEventFilter(this);
}

ChecksumTypePage::~ChecksumTypePage() = default;

ChecksumLayout ChecksumTypePage::Layout() const
{
    if (m_ui->RadioMD5V1->isChecked()) return ChecksumLayout::Md5Plain;
    if (m_ui->RadioMD5V2->isChecked()) return ChecksumLayout::Md5Binary;
    if (m_ui->RadioMD5V3->isChecked()) return ChecksumLayout::Md5Dashed;
    if (m_ui->RadioMD5V4->isChecked()) return ChecksumLayout::Md5Tree;
    return ChecksumLayout::Sfv;
}

void ChecksumTypePage::OfferLayouts(bool md5Layout2, bool md5Layout3, bool md5Layout4)
{
    m_ui->RadioMD5V2->setEnabled(md5Layout2);
    m_ui->RadioMD5V3->setEnabled(md5Layout3);
    m_ui->RadioMD5V4->setEnabled(md5Layout4);
}

void ChecksumTypePage::ShowFirstDescription()
{
    m_ui->LabelChecksumFileTypeInfo->setText(QString::fromStdString(m_messages.Text(Msg::Type0)));
}

bool ChecksumTypePage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui->GroupBoxCreateChecksumFileType && event->type() == QEvent::MouseButtonRelease) {
        if (m_ui->RadioMD5V2->isChecked())
            m_ui->LabelChecksumFileTypeInfo->setText(WindowText(m_messages.Text(Msg::Type2)));
        else if (m_ui->RadioMD5V3->isChecked())
            m_ui->LabelChecksumFileTypeInfo->setText(WindowText(m_messages.Text(Msg::Type3)));
    }
    return QWidget::eventFilter(watched, event);
}
