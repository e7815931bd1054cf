#pragma once

#include "checksumfile/ChecksumLayout.h"
#include "checksumfile/ListTypeOptions.h"

#include <QWidget>

#include <memory>
#include <string_view>

class MessageTexts;
namespace Ui {
class ChecksumTypePage;
}

// The layout page of the create task: a click on a layout's button shows that layout's
// description in the info box. A click on the frame around the buttons shows the description
// of layout 2 or 3 again when one of them is chosen. Below the MD5 layouts stand the lists of
// the longer digests, as sha1sum, sha256sum, sha512sum and b2sum write them, plain or with
// BSD tag lines.
class ChecksumTypePage : public QWidget {
    Q_OBJECT
public:
    ChecksumTypePage(const MessageTexts& messages, QWidget* parent = nullptr);
    ~ChecksumTypePage() override;

    ChecksumLayout Layout() const;
    // The layout and the digest chosen.
    ListType ListChosen() const;
    // The MD5 layouts 2 to 4 can be chosen only where the settings offer them.
    void OfferLayouts(bool md5Layout2, bool md5Layout3, bool md5Layout4);
    // The description of the SFV layout, which is chosen at the start.
    void ShowFirstDescription();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The command line's name of the type chosen ("sfv", "md5v1", "sha256" ...).
    std::string_view TypeName() const;
    void OfferTagLines();

    std::unique_ptr<Ui::ChecksumTypePage> m_ui;
    const MessageTexts& m_messages;
};
