#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class MultiCreatePage;
}

// The Tools page that asks for the type of the checksum files to create and how they are named.
class MultiCreatePage : public QWidget {
    Q_OBJECT
public:
    explicit MultiCreatePage(QWidget* parent = nullptr);
    ~MultiCreatePage() override;

private:
    std::unique_ptr<Ui::MultiCreatePage> m_ui;
};
