#pragma once

#include "host/UiHost.h"

#include <QDialog>

class ImageList;
class Language;
class QLabel;
class QPushButton;

// Offers Retry, Cancel and Abort after a failed file operation.
class ErrorDialog : public QDialog {
    Q_OBJECT
public:
    // The dialog's closing results; closing the window counts as Cancel.
    enum Result { ResultCancel = 2, ResultAbort = 3, ResultRetry = 4 };

    explicit ErrorDialog(QWidget* parent = nullptr);

    // Fills the dialog from the caller's request and, with a language file loaded, its texts.
    // Retry and Cancel show pictures 19 and 28 of the current icon set when one is given.
    void Fill(const ErrorDialogRequest& request, Language* language, const ImageList* icons = nullptr);
    static ErrorDialogAnswer Answer(int result);

    QPushButton* RetryButton;
    QPushButton* CancelButton;
    QPushButton* AbortButton;
    QLabel* Picture;
    QLabel* CodeLabel;
    QLabel* LabelFileName;
    QLabel* LabelFilePath;
    QLabel* LabelErrorText;
};
