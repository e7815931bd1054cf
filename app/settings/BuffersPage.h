#pragma once

#include <QWidget>

#include <memory>

class SettingBindings;
namespace Ui {
class BuffersPage;
}

// A page of the settings dialog: The size of the read buffer.
class BuffersPage : public QWidget {
    Q_OBJECT
public:
    explicit BuffersPage(QWidget* parent = nullptr);
    ~BuffersPage() override;

    void Bind(SettingBindings& bindings);

private:
    std::unique_ptr<Ui::BuffersPage> m_ui;
};
