#pragma once

#include <QDialog>

#include <string>
#include <vector>

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The internal-error notice. Lines of earlier notices stay in its memo.
class InternalErrorDialog : public QDialog {
    Q_OBJECT
public:
    enum Result { ResultOk = 1 };

    explicit InternalErrorDialog(QWidget* parent = nullptr);

    void AppendLines(const std::vector<std::string>& lines);

    QLabel* Heading;
    QGroupBox* InformationBox;
    QPlainTextEdit* NoticeText;
    QPushButton* OkButton;
    QPushButton* SaveButton;
    QPushButton* InfoButton;

signals:
    // "InfoForm": the debug information window is wanted.
    void InfoFormRequested();
};
