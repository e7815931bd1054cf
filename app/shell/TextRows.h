#pragma once

#include <QString>

#include <span>

class Language;
class QObject;
class QWidget;

// Texts of a language file put onto a window's controls, found among the window's descendants
// by object name (widgets, menus as QMenu, menu items as QAction); every control of the name is
// set, and a name the window does not hold is passed over.

// What a row of the text table sets on its control.
enum class Target {
    Caption,        // a label's, button's or menu item's text; a group box's or menu's title
    Hint,           // the tool tip
    RadioItem,      // the text of item Index of a radio group (its button "<Group>_Item<Index>")
    Column,         // the caption of column Index of a list view
    Tab,            // the caption of tab Index of a tab widget
    ComboItems,     // every item of a choice box, from the keys Key+"0", Key+"1", ...
    ComboItem,      // the text of item Index of a choice box
    TreeItem,       // the text of node Index of a tree, counting the nodes in tree order
    Shortcut,       // a menu item's keyboard shortcut, from its usual text form ("Ctrl+E")
    AccessibleName, // what a screen reader calls a control without text of its own
    Unused,         // read, so that a file lacking it is told, but shown nowhere
};

struct TextRow {
    const char* Section;
    const char* Key;
    const char* Control;
    Target What = Target::Caption;
    int Index = 0;
};

constexpr TextRow Caption(const char* section, const char* key, const char* control = nullptr)
{
    return {section, key, control ? control : key};
}
constexpr TextRow Hint(const char* section, const char* key, const char* control)
{
    return {section, key, control, Target::Hint};
}
constexpr TextRow RadioItem(const char* section, const char* key, const char* group, int item)
{
    return {section, key, group, Target::RadioItem, item};
}
constexpr TextRow Column(const char* section, const char* key, const char* view, int column)
{
    return {section, key, view, Target::Column, column};
}
constexpr TextRow Tab(const char* section, const char* key, const char* tabs, int tab)
{
    return {section, key, tabs, Target::Tab, tab};
}
constexpr TextRow AccessibleName(const char* section, const char* key, const char* control)
{
    return {section, key, control, Target::AccessibleName};
}

constexpr TextRow ComboItem(const char* section, const char* key, const char* combo, int item)
{
    return {section, key, combo, Target::ComboItem, item};
}
constexpr TextRow TreeItem(const char* section, const char* key, const char* tree, int node)
{
    return {section, key, tree, Target::TreeItem, node};
}

// Reads the row's text (a file lacking it is reported whether or not the control is there) and
// puts it onto its controls. A list view's column captions go to its model's horizontal header
// data (a tree widget's header item); a choice box's items are replaced without a change signal.
void ApplyTextRow(QWidget& window, Language& language, const TextRow& row);
void ApplyTextRows(QWidget& window, Language& language, std::span<const TextRow> rows);

// A caption of any kind of control: a button's or label's text, a group box's or menu's title,
// a window's caption.
void SetCaption(QObject& control, const QString& text);
