#pragma once

#include <QDialog>

#include <string>
#include <vector>

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The internal-error notice. Lines of earlier notices stay in its memo.
class TBugForm : public QDialog {
    Q_OBJECT
public:
    enum Result { ResultOk = 1 };

    explicit TBugForm(QWidget* parent = nullptr);

    void AppendLines(const std::vector<std::string>& lines);

    QLabel* StaticText1;
    QGroupBox* GroupBox1;
    QPlainTextEdit* Memo1;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;

signals:
    // "InfoForm": the debug information window is wanted.
    void InfoFormRequested();
};
