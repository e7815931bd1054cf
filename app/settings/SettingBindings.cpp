/*
 * Couples the settings dialog's controls to configuration keys through text. Pages register
 * controls with RadioGroup, CheckBox, Edit and Choice. The dialog then calls Load and Store for
 * each setting; both find the binding, take the section and key from the setting's row, and
 * convert through SetControlText and ControlText. A control that shows no item yields no text, so
 * Store leaves the key's earlier value in place.
 */
#include "settings/SettingBindings.h"

#include "settings/ConfigStore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {

// Exclusive radio buttons cannot all be unchecked while they stay exclusive.
void CheckNone(const std::vector<QRadioButton*>& items)
{
    // Turning exclusivity off for a moment lets even the group's checked button be unchecked.
    for (QRadioButton* item : items) {
        item->setAutoExclusive(false);
        item->setChecked(false);
        item->setAutoExclusive(true);
    }
}

bool ParseIndex(const std::string& text, int& index)
{
    long long value = 0;
    // Only 0 to 1000 is accepted. A negative, larger or non-numeric text fails, and callers treat
    // that as no item.
    if (!ParseDecimal(text, value) || value < 0 || value > 1000) return false;
    index = static_cast<int>(value);
    return true;
}

} // namespace

std::optional<std::string> ControlText(const SettingBinding& binding)
{
    switch (binding.Kind) {
    case ControlKind::RadioGroup:
        // Reports the position of the first checked button. With none checked there is nothing to
        // store.
        for (std::size_t n = 0; n < binding.Items.size(); ++n)
            if (binding.Items[n]->isChecked()) return std::to_string(n);
        return std::nullopt;
    case ControlKind::CheckBox: return static_cast<QCheckBox*>(binding.Control)->isChecked() ? "1" : "0";
    case ControlKind::Edit: return static_cast<QLineEdit*>(binding.Control)->text().toStdString();
    case ControlKind::Choice: {
        const int index = static_cast<QComboBox*>(binding.Control)->currentIndex();
        // -1 means no current item, for example after a stored number the box does not offer.
        if (index < 0) return std::nullopt;
        return std::to_string(index);
    }
    }
    return std::nullopt;
}

void SetControlText(const SettingBinding& binding, const std::string& stored)
{
    int index = -1;
    switch (binding.Kind) {
    case ControlKind::RadioGroup:
        // For example, "2" checks the third button of a three-button group, while "3", "-1" or ""
        // checks none.
        if (ParseIndex(stored, index) && index < static_cast<int>(binding.Items.size()))
            binding.Items[static_cast<std::size_t>(index)]->setChecked(true);
        else CheckNone(binding.Items);
        break;
    case ControlKind::CheckBox: static_cast<QCheckBox*>(binding.Control)->setChecked(stored == "1"); break;
    case ControlKind::Edit: static_cast<QLineEdit*>(binding.Control)->setText(QString::fromStdString(stored)); break;
    case ControlKind::Choice: {
        auto* box = static_cast<QComboBox*>(binding.Control);
        // An unparsable or too-large number sets index -1. ControlText then returns nothing, so
        // Store keeps the file's value.
        if (!ParseIndex(stored, index) || index >= box->count()) index = -1;
        box->setCurrentIndex(index);
        break;
    }
    }
}

void SettingBindings::RadioGroup(Setting id, QGroupBox* group)
{
    // The designer form makes a group's choices ("<group>_Item0" on) in their order, and a parent
    // keeps its children in the order they were made.
    const QString prefix = group->objectName() + QStringLiteral("_Item");
    std::vector<QRadioButton*> items;
    // Keeps only buttons named after this group, in the order the form made them. For example,
    // rgBuffers_Item0, rgBuffers_Item1 and so on belong to rgBuffers.
    for (QRadioButton* choice : group->findChildren<QRadioButton*>())
        if (choice->objectName().startsWith(prefix)) items.push_back(choice);
    RadioGroup(id, group, std::move(items));
}

void SettingBindings::RadioGroup(Setting id, QWidget* control, std::vector<QRadioButton*> items)
{
    m_bindings.push_back({id, ControlKind::RadioGroup, control, std::move(items)});
}

void SettingBindings::CheckBox(Setting id, QCheckBox* box)
{
    m_bindings.push_back({id, ControlKind::CheckBox, box, {}});
}

void SettingBindings::Edit(Setting id, QLineEdit* edit)
{
    m_bindings.push_back({id, ControlKind::Edit, edit, {}});
}

void SettingBindings::Choice(Setting id, QComboBox* box)
{
    m_bindings.push_back({id, ControlKind::Choice, box, {}});
}

// A linear search. If a setting were bound twice, only its first binding would ever be used.
const SettingBinding* SettingBindings::Find(Setting id) const
{
    for (const SettingBinding& binding : m_bindings)
        if (binding.Id == id) return &binding;
    return nullptr;
}

void SettingBindings::Load(ConfigStore& config, Setting id) const
{
    const SettingBinding* binding = Find(id);
    if (!binding) return;
    const SettingRow& row = SettingRowOf(id);
    std::string text;
    // Keys that every start writes are read normally. Other keys are read while ConfigCheckOff
    // lives, and a stored "-1" counts as empty, so the control shows no item or an unchecked box.
    if (row.Default.WrittenAtStart()) {
        text = config.ReadConfigString(SettingSection(row), SettingKeyName(row));
    } else {
        ConfigCheckOff checkOff(config);
        text = config.ReadConfigString(SettingSection(row), SettingKeyName(row));
        if (text == "-1") text.clear();
    }
    SetControlText(*binding, text);
}

void SettingBindings::Store(ConfigStore& config, Setting id) const
{
    const SettingBinding* binding = Find(id);
    if (!binding) return;
    const std::optional<std::string> text = ControlText(*binding);
    // No text means the control shows no item. Returning here keeps the value already in the file.
    if (!text) return;
    const SettingRow& row = SettingRowOf(id);
    config.WriteConfigString(SettingSection(row), SettingKeyName(row), *text);
}
