#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class VerifyOptionsPage;
}

// The verify options page: a quick verify, which trusts the check record, or a full one.
class VerifyOptionsPage : public QWidget {
    Q_OBJECT
public:
    explicit VerifyOptionsPage(QWidget* parent = nullptr);
    ~VerifyOptionsPage() override;

    bool QuickVerify() const;
    void SetQuickVerify(bool quick);

private:
    std::unique_ptr<Ui::VerifyOptionsPage> m_ui;
};
