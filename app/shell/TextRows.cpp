/*
 * Puts a language file's texts onto a window's controls. Each TextRow names a section and key to
 * read and a control name to look for among the window's descendants, and its Target picks the
 * property the text goes to. ApplyTextRows works through a table in order, and the helpers try,
 * one after another, the Qt classes that property can belong to; a control of any other class is
 * left unchanged.
 */
#include "shell/TextRows.h"

#include "shell/AccessibleNames.h"
#include "shell/WindowText.h"
#include "settings/Language.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <string>
#include <vector>

namespace {

void SetHint(QObject& control, const QString& text)
{
    if (auto* widget = qobject_cast<QWidget*>(&control)) widget->setToolTip(text);
    else if (auto* action = qobject_cast<QAction*>(&control)) action->setToolTip(text);
}

void SetColumnCaption(QObject& control, int column, const QString& text)
{
    // A QTreeWidget's header is its own item rather than model data, so it is tried before the
    // general item view; a view without a model gets nothing.
    if (auto* tree = qobject_cast<QTreeWidget*>(&control)) tree->headerItem()->setText(column, text);
    else if (auto* view = qobject_cast<QAbstractItemView*>(&control); view && view->model())
        view->model()->setHeaderData(column, Qt::Horizontal, text);
}

void ReplaceComboItems(QObject& control, const std::vector<std::string>& items)
{
    auto* combo = qobject_cast<QComboBox*>(&control);
    if (!combo) return;
    // The old selection is kept by index: item 2 stays item 2 when the new list has at least 3
    // items; with fewer, the box keeps whatever the refill selected.
    const int current = combo->currentIndex();
    // The page's own entry selects an item and runs the change handler.
    const QSignalBlocker quiet(combo);
    combo->clear();
    for (const std::string& item : items) combo->addItem(QString::fromStdString(item));
    if (current >= 0 && current < combo->count()) combo->setCurrentIndex(current);
}

// The node at `index` counting every node of the tree in tree order.
QTreeWidgetItem* TreeNodeAt(QTreeWidget& tree, int index)
{
    // The index counts down as the iterator visits nodes in tree order, so index 0 is the first
    // top-level node and index 1 its first child, if it has one. An index past the last node gives
    // null.
    for (QTreeWidgetItemIterator it(&tree); *it; ++it)
        if (index-- == 0) return *it;
    return nullptr;
}

} // namespace

void SetCaption(QObject& control, const QString& text)
{
    if (auto* button = qobject_cast<QAbstractButton*>(&control)) button->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(&control)) label->setText(text);
    else if (auto* group = qobject_cast<QGroupBox*>(&control)) group->setTitle(text);
    else if (auto* menu = qobject_cast<QMenu*>(&control)) menu->setTitle(text);
    else if (auto* action = qobject_cast<QAction*>(&control)) action->setText(text);
    else if (auto* window = qobject_cast<QWidget*>(&control); window && window->isWindow())
        window->setWindowTitle(text);
}

void ApplyTextRow(QWidget& window, Language& language, const TextRow& row)
{
    // A ComboItems row reads a whole list rather than one text, so it is handled on its own and
    // uses no Index.
    if (row.What == Target::ComboItems) {
        std::vector<std::string> items;
        language.LangList(row.Section, row.Key, items);
        for (QObject* control : window.findChildren<QObject*>(QString::fromLatin1(row.Control)))
            ReplaceComboItems(*control, items);
        return;
    }
    // The text is read before the Unused check, so a key that is missing is still noticed for rows
    // that are shown nowhere.
    const QString text = WindowText(language.LangText(row.Section, row.Key));
    if (row.What == Target::Unused) return;
    // Radio items are found by a built name: group Mode with Index 2 looks for the object
    // Mode_Item2.
    const QString name = row.What == Target::RadioItem
                             ? QStringLiteral("%1_Item%2").arg(QLatin1String(row.Control)).arg(row.Index)
                             : QString::fromLatin1(row.Control);
    for (QObject* control : window.findChildren<QObject*>(name)) {
        switch (row.What) {
        case Target::Caption:
        case Target::RadioItem: SetCaption(*control, text); break;
        case Target::Hint: SetHint(*control, text); break;
        case Target::Column: SetColumnCaption(*control, row.Index, text); break;
        case Target::Tab:
            if (auto* tabs = qobject_cast<QTabWidget*>(control)) tabs->setTabText(row.Index, text);
            break;
        case Target::Shortcut:
            if (auto* action = qobject_cast<QAction*>(control)) action->setShortcut(QKeySequence::fromString(text));
            break;
        case Target::AccessibleName:
            if (auto* widget = qobject_cast<QWidget*>(control)) widget->setAccessibleName(AccessibleNameOf(text));
            break;
        case Target::ComboItem:
            // Item indexes past the end are passed over, so a table with more items than the box
            // changes nothing extra.
            if (auto* combo = qobject_cast<QComboBox*>(control); combo && row.Index < combo->count())
                combo->setItemText(row.Index, text);
            break;
        case Target::TreeItem:
            if (auto* tree = qobject_cast<QTreeWidget*>(control))
                if (QTreeWidgetItem* item = TreeNodeAt(*tree, row.Index)) item->setText(0, text);
            break;
        case Target::ComboItems:
        case Target::Unused: break;
        }
    }
}

void ApplyTextRows(QWidget& window, Language& language, std::span<const TextRow> rows)
{
    for (const TextRow& row : rows) ApplyTextRow(window, language, row);
}
