/*
 * Asks a modal Yes/No question whose button captions come from the language texts. No is both the
 * default and the escape button, so Enter or Esc answers No; Dismissed is returned only when
 * neither button is the clicked one.
 */
#include "dialogs/QuestionBox.h"

#include "settings/MessageTexts.h"

#include <QPushButton>

QuestionAnswer AskYesNo(QWidget* parent, QMessageBox::Icon icon, const QString& caption, const QString& text,
                        const MessageTexts& messages)
{
    QMessageBox box(icon, caption, text, QMessageBox::NoButton, parent);
    QPushButton* yes = box.addButton(QString::fromStdString(messages.Text(Msg::BtnYes)), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QString::fromStdString(messages.Text(Msg::BtnNo)), QMessageBox::NoRole);
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    box.exec();
    if (box.clickedButton() == yes) return QuestionAnswer::Yes;
    if (box.clickedButton() == no) return QuestionAnswer::No;
    return QuestionAnswer::Dismissed;
}
