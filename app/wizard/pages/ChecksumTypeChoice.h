#pragma once

#include <QObject>

class MessageTexts;
class QGroupBox;
class QLabel;
class QRadioButton;
namespace Ui {
class ChecksumTypePage;
}

// The layout page of the create task: a click on a layout's button shows that layout's
// description in the info box. A click on the frame around the buttons shows the description
// of layout 2 or 3 again when one of them is chosen. Lives as long as the frame.
class ChecksumTypeChoice : public QObject {
    Q_OBJECT
public:
    ChecksumTypeChoice(const Ui::ChecksumTypePage& page, const MessageTexts& messages);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const MessageTexts& m_messages;
    QGroupBox* m_frame;
    QLabel* m_info;
    QRadioButton* m_md5Layout2;
    QRadioButton* m_md5Layout3;
};
