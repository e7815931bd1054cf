#pragma once

#include "host/UiHost.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;

// Tells which configuration or language entry is missing. Both buttons only close the window;
// the caller decides what "Retry" means.
class TFormConfigError : public QDialog {
    Q_OBJECT
public:
    enum Result { ResultOk = 1, ResultRetry = 4, ResultClosed = 11 };

    explicit TFormConfigError(QWidget* parent = nullptr);

    void SetReport(const ConfigErrorReport& report);
    static ConfigErrorAnswer Answer(int result);

    QLabel* Image1;
    QLabel* Label1;
    QLabel* Label3;
    QLabel* LabelFileName;
    QGroupBox* GroupBox1;
    QLabel* Label2;
    QLabel* LabelSection;
    QLabel* Label4;
    QLabel* LabelIdent;
    QPushButton* Button1;
    QPushButton* ButtonRetry;
};
