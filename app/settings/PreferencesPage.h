#pragma once

#include <QWidget>

#include <memory>

class SettingBindings;
namespace Ui {
class PreferencesPage;
}

// A page of the settings dialog: How sizes and comments are shown, the cancel question, import, the progress bars,
// the side panel and the desktop notifications.
class PreferencesPage : public QWidget {
    Q_OBJECT
public:
    explicit PreferencesPage(QWidget* parent = nullptr);
    ~PreferencesPage() override;

    void Bind(SettingBindings& bindings);

private:
    std::unique_ptr<Ui::PreferencesPage> m_ui;
};
