/*
 * Shows a layout's description in the info label when its radio button is clicked, and re-shows
 * layout 2's or 3's when the frame around the buttons is released on. The object is parented to
 * the group box, so Qt deletes it with that frame.
 */
#include "wizard/pages/ChecksumTypeChoice.h"

#include "shell/WindowText.h"
#include "settings/MessageTexts.h"
#include "ui_ChecksumTypePage.h"

#include <QEvent>

ChecksumTypeChoice::ChecksumTypeChoice(const Ui::ChecksumTypePage& page, const MessageTexts& messages)
    : QObject(page.GroupBoxCreateChecksumFileType), m_messages(messages), m_frame(page.GroupBoxCreateChecksumFileType),
      m_info(page.LabelChecksumFileTypeInfo), m_md5Layout2(page.RadioMD5V2), m_md5Layout3(page.RadioMD5V3)
{
    // Pairs each layout's radio button with its description, to connect them in one loop.
    const std::pair<QRadioButton*, Msg> descriptions[] = {{page.RadioSFV, Msg::Type0},
                                                          {page.RadioMD5V1, Msg::Type1},
                                                          {page.RadioMD5V2, Msg::Type2},
                                                          {page.RadioMD5V3, Msg::Type3},
                                                          {page.RadioMD5V4, Msg::Type4}};
    // The init-capture copies the Msg into the lambda, so each button keeps its own text after the
    // loop ends.
    for (const auto& [radio, text] : descriptions)
        connect(radio, &QRadioButton::clicked, this,
                [this, text = text] { m_info->setText(WindowText(m_messages.Text(text))); });
    // The filter is what lets eventFilter below see mouse releases on the frame.
    m_frame->installEventFilter(this);
}

bool ChecksumTypeChoice::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_frame && event->type() == QEvent::MouseButtonRelease) {
        // A release with another layout chosen leaves the text unchanged.
        if (m_md5Layout2->isChecked()) m_info->setText(WindowText(m_messages.Text(Msg::Type2)));
        else if (m_md5Layout3->isChecked()) m_info->setText(WindowText(m_messages.Text(Msg::Type3)));
    }
    // Passes the event on unconsumed, so the frame still handles it as usual.
    return QObject::eventFilter(watched, event);
}
