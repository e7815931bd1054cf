#pragma once

#include <QMessageBox>
#include <QString>

class MessageTexts;
class QWidget;

// How a Yes/No question was closed.
enum class QuestionAnswer { Yes, No, Dismissed };

// A modal question with the buttons Yes and No, captioned with the language texts.
QuestionAnswer AskYesNo(QWidget* parent, QMessageBox::Icon icon, const QString& caption, const QString& text,
                        const MessageTexts& messages);
