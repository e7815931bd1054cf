/*
 * Builds the error dialog that offers Retry, Cancel and, once shown, Abort for a failed task. The
 * constructor lays out a critical icon, the error text, a scrollable area with the file name and
 * path, a code line and the buttons, each button closing the dialog with its own result. Fill must
 * be called before the dialog is run to put a request's texts in and, when an icon set or a loaded
 * language is given, to replace the style icons and English captions. Answer turns the dialog's
 * exec result back into an ErrorDialogAnswer.
 */
#include "TErrorDialog.h"

#include "ImageList.h"
#include "settings/Language.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

namespace {

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

TErrorDialog::TErrorDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setWindowTitle(QStringLiteral("Error"));
    BitBtnRetry = new QPushButton(QStringLiteral("&Retry"), this);
    BitBtnRetry->setToolTip(QStringLiteral("Retry the last task"));
    BitBtnCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    BitBtnCancel->setToolTip(QStringLiteral("Cancel task"));
    BitBtnAbort = new QPushButton(QStringLiteral("&Abort"), this);
    BitBtnAbort->setToolTip(QStringLiteral("Cancel the last task and return to the menu"));
    // Abort stays hidden here; nothing in this file shows it, so its caller must.
    BitBtnAbort->hide();
    // The style's own pictures until the icon set is known.
    BitBtnRetry->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    BitBtnCancel->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    connect(BitBtnRetry, &QPushButton::clicked, this, [this] { done(ResultRetry); });
    connect(BitBtnCancel, &QPushButton::clicked, this, [this] { done(ResultCancel); });
    connect(BitBtnAbort, &QPushButton::clicked, this, [this] { done(ResultAbort); });

    Image = new QLabel(this);
    Image->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(32, 32));
    StaticText1 = new QLabel(this);
    LabelErrorText = new QLabel(this);
    LabelErrorText->setWordWrap(true);

    auto* names = new QWidget;
    LabelFileName = new QLabel(names);
    LabelFilePath = new QLabel(names);
    // The name and path can be selected with the mouse so they can be copied out of the dialog.
    for (QLabel* label : {LabelFileName, LabelFilePath}) label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* namesLayout = new QVBoxLayout(names);
    namesLayout->addWidget(LabelFileName);
    namesLayout->addWidget(LabelFilePath);
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(names);
    // Resizable content lets the labels take the full width of the scroll area, which adds scroll
    // bars only when a long path does not fit.
    scroll->setWidgetResizable(true);

    auto* top = new QHBoxLayout;
    top->addWidget(Image, 0, Qt::AlignTop);
    top->addWidget(LabelErrorText, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {BitBtnRetry, BitBtnCancel, BitBtnAbort}) buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(scroll);
    layout->addWidget(StaticText1);
    layout->addLayout(buttons);
    // Set after the layout so the layout cannot grow the dialog past 460 by 260.
    setFixedSize(460, 260);
}

ErrorDialogAnswer TErrorDialog::Answer(int result)
{
    // Only Retry and Abort are matched; any other result, Cancel's own included, gives Cancel.
    switch (result) {
    case ResultRetry: return ErrorDialogAnswer::Retry;
    case ResultAbort: return ErrorDialogAnswer::Abort;
    default: return ErrorDialogAnswer::Cancel;
    }
}

void TErrorDialog::Fill(const ErrorDialogRequest& request, Language* language, const ImageList* icons)
{
    // Without an icon set the style's standard icons from the constructor remain.
    if (icons) {
        BitBtnRetry->setIcon(icons->Icon(19));
        BitBtnCancel->setIcon(icons->Icon(28));
    }
    LabelErrorText->setText(Text(request.ErrorText));
    LabelFileName->setText(Text(request.FileName));
    LabelFilePath->setText(Text(request.FilePath));
    StaticText1->setText(Text(request.CodeLine));
    // With no language or none loaded, the English captions and tooltips from the constructor stay
    // and only the request's texts are shown.
    if (!language || !language->LanguageLoaded) return;
    setWindowTitle(Text(language->LangText("ErrorDlg", "Caption")));
    LabelErrorText->setText(Text(language->LangText("ErrorDlg", "Message")));
    BitBtnRetry->setText(Text(language->LangText("Controls", "BtnRetry")));
    BitBtnRetry->setToolTip(Text(language->LangText("Controls", "ErrorBtnRetryHint")));
    BitBtnCancel->setText(Text(language->LangText("Controls", "BtnCancel")));
    BitBtnCancel->setToolTip(Text(language->LangText("Controls", "ErrorBtnCancelHint")));
    BitBtnAbort->setText(Text(language->LangText("Controls", "BtnAbort")));
    BitBtnAbort->setToolTip(Text(language->LangText("Controls", "ErrorBtnAbortHint")));
}
