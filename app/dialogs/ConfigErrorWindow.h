#pragma once

#include "host/UiHost.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;

// Tells which configuration or language entry is missing. Both buttons only close the window;
// the caller decides what "Retry" means.
class ConfigErrorWindow : public QDialog {
    Q_OBJECT
public:
    enum Result { ResultOk = 1, ResultRetry = 4, ResultClosed = 11 };

    explicit ConfigErrorWindow(QWidget* parent = nullptr);

    void SetReport(const ConfigErrorReport& report);
    static ConfigErrorAnswer Answer(int result);

    QLabel* Picture;
    QLabel* MessageLabel;
    QLabel* FileNameCaption;
    QLabel* LabelFileName;
    QGroupBox* RequestedBox;
    QLabel* SectionCaption;
    QLabel* LabelSection;
    QLabel* IdentCaption;
    QLabel* LabelIdent;
    QPushButton* OkButton;
    QPushButton* RetryButton;
};
