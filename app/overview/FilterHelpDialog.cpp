/*
 * Fills the read-only text box of the form with paragraphs of help. Clear empties it,
 * AddParagraphs appends, Text returns all of it, and OK accepts.
 */
#include "overview/FilterHelpDialog.h"

#include "shell/WindowText.h"
#include "ui_FilterHelpDialog.h"

FilterHelpDialog::FilterHelpDialog(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<Ui::FilterHelpDialog>())
{
    m_ui->setupUi(this);
    connect(m_ui->ButtonOk, &QPushButton::clicked, this, &QDialog::accept);
}

FilterHelpDialog::~FilterHelpDialog() = default;

void FilterHelpDialog::Clear()
{
    m_ui->Memo1->clear();
}

void FilterHelpDialog::AddParagraphs(const std::vector<std::string>& texts)
{
    for (std::size_t index = 0; index < texts.size(); ++index) {
        // An empty appended line separates paragraphs, so three single-line texts give five lines.
        if (index > 0) m_ui->Memo1->appendPlainText(QString());
        m_ui->Memo1->appendPlainText(WindowText(texts[index]));
    }
}

QString FilterHelpDialog::Text() const
{
    return m_ui->Memo1->toPlainText();
}
