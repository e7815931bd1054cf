/*
 * Error dialog for a failed file operation. It shows an icon and message, the file name and path
 * in a scroll area, a code line, and Retry, Cancel and Abort buttons. The caller constructs it,
 * calls Fill with its request, an optional language and an optional icon set, runs it, and passes
 * the result code to Answer. Each button ends the dialog with its Result code; Abort starts
 * hidden, and nothing here shows it.
 */
#include "dialogs/ErrorDialog.h"

#include "icons/ImageList.h"
#include "shell/WindowText.h"
#include "settings/Language.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

ErrorDialog::ErrorDialog(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setWindowTitle(QStringLiteral("Error"));
    RetryButton = new QPushButton(QStringLiteral("&Retry"), this);
    RetryButton->setToolTip(QStringLiteral("Retry the last task"));
    CancelButton = new QPushButton(QStringLiteral("&Cancel"), this);
    CancelButton->setToolTip(QStringLiteral("Cancel task"));
    AbortButton = new QPushButton(QStringLiteral("&Abort"), this);
    AbortButton->setToolTip(QStringLiteral("Cancel the last task and return to the menu"));
    // Abort is still added to the button row below, so showing it later puts it after Cancel.
    AbortButton->hide();
    // The style's own pictures until the icon set is known.
    RetryButton->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    CancelButton->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    // done() makes exec() return these codes for Answer to map back.
    connect(RetryButton, &QPushButton::clicked, this, [this] { done(ResultRetry); });
    connect(CancelButton, &QPushButton::clicked, this, [this] { done(ResultCancel); });
    connect(AbortButton, &QPushButton::clicked, this, [this] { done(ResultAbort); });

    Picture = new QLabel(this);
    Picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(32, 32));
    CodeLabel = new QLabel(this);
    LabelErrorText = new QLabel(this);
    LabelErrorText->setWordWrap(true);

    // Created without a parent; the scroll area takes ownership of it through setWidget.
    auto* names = new QWidget;
    LabelFileName = new QLabel(names);
    LabelFilePath = new QLabel(names);
    for (QLabel* label : {LabelFileName, LabelFilePath}) label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* namesLayout = new QVBoxLayout(names);
    namesLayout->addWidget(LabelFileName);
    namesLayout->addWidget(LabelFilePath);
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(names);
    // Lets the inner widget fill the area's width, so scroll bars appear only when the names
    // outgrow it.
    scroll->setWidgetResizable(true);

    auto* top = new QHBoxLayout;
    top->addWidget(Picture, 0, Qt::AlignTop);
    top->addWidget(LabelErrorText, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {RetryButton, CancelButton, AbortButton}) buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(scroll);
    layout->addWidget(CodeLabel);
    layout->addLayout(buttons);
    // The dialog has a fixed size, so long names scroll inside the scroll area instead of growing
    // the window.
    setFixedSize(460, 260);
}

// ResultCancel, and 0 from closing the window, both fall to the default and give Cancel.
ErrorDialogAnswer ErrorDialog::Answer(int result)
{
    switch (result) {
    case ResultRetry: return ErrorDialogAnswer::Retry;
    case ResultAbort: return ErrorDialogAnswer::Abort;
    default: return ErrorDialogAnswer::Cancel;
    }
}

void ErrorDialog::Fill(const ErrorDialogRequest& request, Language* language, const ImageList* icons)
{
    // Without an icon set, the style icons from the constructor remain.
    if (icons) {
        RetryButton->setIcon(icons->Icon(19));
        CancelButton->setIcon(icons->Icon(28));
    }
    // The request's texts are set first, so they show even without a loaded language; each one
    // passes through WindowText.
    LabelErrorText->setText(WindowText(request.ErrorText));
    LabelFileName->setText(WindowText(request.FileName));
    LabelFilePath->setText(WindowText(request.FilePath));
    CodeLabel->setText(WindowText(request.CodeLine));
    // With no language, or one that is not loaded, the English title, button texts and tooltips
    // from the constructor remain.
    if (!language || !language->LanguageLoaded) return;
    setWindowTitle(WindowText(language->LangText("ErrorDlg", "Caption")));
    // The language's message replaces the request's error text; the file name, path and code line
    // keep the request's values.
    LabelErrorText->setText(WindowText(language->LangText("ErrorDlg", "Message")));
    RetryButton->setText(WindowText(language->LangText("Controls", "BtnRetry")));
    RetryButton->setToolTip(WindowText(language->LangText("Controls", "ErrorBtnRetryHint")));
    CancelButton->setText(WindowText(language->LangText("Controls", "BtnCancel")));
    CancelButton->setToolTip(WindowText(language->LangText("Controls", "ErrorBtnCancelHint")));
    AbortButton->setText(WindowText(language->LangText("Controls", "BtnAbort")));
    AbortButton->setToolTip(WindowText(language->LangText("Controls", "ErrorBtnAbortHint")));
}
