#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class StartPage;
}

// The task the start page offers.
enum class StartTask { Verify, Create };

// The start page: the choice between a verify and a create.
class StartPage : public QWidget {
    Q_OBJECT
public:
    explicit StartPage(QWidget* parent = nullptr);
    ~StartPage() override;

    StartTask Task() const;

private:
    std::unique_ptr<Ui::StartPage> m_ui;
};
