#pragma once

#include <QDialog>

#include <memory>
#include <string>
#include <vector>

namespace Ui {
class FilterHelpDialog;
}

// A window of help texts, read-only: what the skip lists do, and what the MD5 layouts look like.
class FilterHelpDialog : public QDialog {
    Q_OBJECT
public:
    explicit FilterHelpDialog(QWidget* parent = nullptr);
    ~FilterHelpDialog() override;

    void Clear();
    // Appends the texts with an empty line between each two.
    void AddParagraphs(const std::vector<std::string>& texts);
    QString Text() const;

private:
    std::unique_ptr<Ui::FilterHelpDialog> m_ui;
};
