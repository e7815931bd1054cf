#pragma once

#include "settings/SettingBindings.h"

#include <QDialog>

#include <memory>

struct Program;
class BadFilePage;
class BuffersPage;
class IconSets;
class IconsPage;
class LocalePage;
class Md5OptionsPage;
class PreferencesPage;
class SoundPage;
class TagsPage;
namespace Ui {
class SettingsDialog;
}

// "Program Settings": eight pages of settings. Each opening shows the stored values; Ok writes
// every control to its key, Cancel writes nothing. The sound events change in the running
// program at once, and a picture chosen for the Custom icon set is stored at once.
class SettingsDialog : public QDialog {
    Q_OBJECT
public:
    SettingsDialog(Program& program, IconSets& icons, QWidget* parent = nullptr);
    ~SettingsDialog() override;

    // Shows the "Debug Log" button of the icon page.
    void SetDebugMode(bool debug) { m_debugMode = debug; }
    // Puts the language's texts on and loads every control.
    void Prepare();
    // Prepares and shows the dialog modally; true when it was closed with Ok.
    bool Open();

    // Shows the page of the navigation node.
    void ShowPage(int page);
    int CurrentPage() const;

    // Ok: stores every control, unless the site name is refused.
    void accept() override;

    const SettingBindings& Bindings() const { return m_bindings; }
    TagsPage* Tags() const { return m_tags; }
    LocalePage* Locale() const { return m_locale; }
    IconsPage* Icons() const { return m_iconsPage; }
    SoundPage* Sound() const { return m_sound; }

signals:
    void DebugLogRequested();
    void ThemeDebugLines(const std::vector<std::string>& lines);

private:
    void ApplyTexts();
    void LoadControls();
    void StoreControls();

    Program& m_program;
    IconSets& m_icons;
    std::unique_ptr<Ui::SettingsDialog> m_ui;
    SettingBindings m_bindings;
    BadFilePage* m_badFile;
    BuffersPage* m_buffers;
    TagsPage* m_tags;
    Md5OptionsPage* m_md5;
    LocalePage* m_locale;
    PreferencesPage* m_preferences;
    IconsPage* m_iconsPage;
    SoundPage* m_sound;
    bool m_debugMode = false;
};
