#pragma once

#include <QWidget>

#include <memory>

class SettingBindings;
namespace Ui {
class Md5OptionsPage;
}

// A page of the settings dialog: Which of the further MD5 layouts a new checksum file may be written in.
class Md5OptionsPage : public QWidget {
    Q_OBJECT
public:
    explicit Md5OptionsPage(QWidget* parent = nullptr);
    ~Md5OptionsPage() override;

    void Bind(SettingBindings& bindings);

private:
    std::unique_ptr<Ui::Md5OptionsPage> m_ui;
};
