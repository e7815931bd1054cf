#pragma once

#include <QWidget>

#include <memory>

class SettingBindings;
namespace Ui {
class BadFilePage;
}

// A page of the settings dialog: What happens to a file with a wrong checksum, in a normal run and in a timer run.
class BadFilePage : public QWidget {
    Q_OBJECT
public:
    explicit BadFilePage(QWidget* parent = nullptr);
    ~BadFilePage() override;

    void Bind(SettingBindings& bindings);

private:
    std::unique_ptr<Ui::BadFilePage> m_ui;
};
