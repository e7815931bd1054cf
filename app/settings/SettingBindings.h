#pragma once

#include "settings/SettingsTable.h"

#include <optional>
#include <string>
#include <vector>

class ConfigStore;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QWidget;

// How a control of the settings dialog holds its setting.
enum class ControlKind { RadioGroup, CheckBox, Edit, Choice };

// One control and the setting it holds: a radio group stores its item number, a choice box its
// item index, a check box "1" or "0", an edit its text.
struct SettingBinding {
    Setting Id;
    ControlKind Kind;
    QWidget* Control;
    std::vector<QRadioButton*> Items; // a radio group's buttons, item 0 first
};

// The text the configuration stores for the control as it stands; nothing while a radio group or
// choice box shows no item, which happens when the file holds a number the control does not
// offer: that value is then kept.
std::optional<std::string> ControlText(const SettingBinding& binding);
// Shows a stored text; a number the control does not offer selects no item.
void SetControlText(const SettingBinding& binding, const std::string& stored);

// The controls of the dialog's pages with their settings, each loaded from and stored to its key.
class SettingBindings {
public:
    // The group's buttons are named after it: "<group>_Item0", "<group>_Item1", ...
    void RadioGroup(Setting id, QGroupBox* group);
    void RadioGroup(Setting id, QWidget* control, std::vector<QRadioButton*> items);
    void CheckBox(Setting id, QCheckBox* box);
    void Edit(Setting id, QLineEdit* edit);
    void Choice(Setting id, QComboBox* box);

    const std::vector<SettingBinding>& All() const { return m_bindings; }
    const SettingBinding* Find(Setting id) const;

    // Reads the key as the configuration's readers do: a key that every start writes is reported
    // when missing, one that its owner writes later counts as empty.
    void Load(ConfigStore& config, Setting id) const;
    void Store(ConfigStore& config, Setting id) const;

private:
    std::vector<SettingBinding> m_bindings;
};
