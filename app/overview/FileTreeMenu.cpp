/*
 * Builds the tree's pop-up menu and wires it both ways. A right click on the tree pops it up at
 * the cursor. Each item's triggered signal is passed on as one of the class's signals, and the two
 * options flip a stored setting before telling it. UpdateItems keeps the items' enabled state in
 * step with the selection, a model reset and the task. It runs once at construction, on each
 * selection change or reset, and each time the menu is about to show, when the option ticks are
 * also reread from the configuration.
 */
#include "overview/FileTreeMenu.h"

#include "program/Program.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QMenu>
#include <QTreeView>

namespace {

// Adds an item with an object name, by which it can be found among the window's children, and with
// its keys; the default empty list leaves it without keys.
QAction* MenuItem(QMenu& menu, const char* name, const QString& text, const QList<QKeySequence>& keys = {})
{
    QAction* action = menu.addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcuts(keys);
    // The keys belong to the tree, not to the whole window: Del in a text field stays the field's.
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    return action;
}

} // namespace

// The menu is a child of the window and this object a child of the tree, so Qt deletes each with
// its owner.
FileTreeMenu::FileTreeMenu(Program& program, QTreeView& tree, QWidget& window)
    : QObject(&tree), m_program(program), m_tree(tree), m_menu(new QMenu(&window))
{
    m_menu->setObjectName(QStringLiteral("PopupMenu1"));
    m_remove = MenuItem(*m_menu, "PopUpMenuItemRemove", QStringLiteral("Remove Selected"), {Qt::Key_Delete});
    // Shift with either the main Return key or the keypad Enter opens the properties.
    m_properties = MenuItem(*m_menu, "PopUpMenuItemProperties", QStringLiteral("Properties"),
                            {QKeySequence(Qt::SHIFT | Qt::Key_Return), QKeySequence(Qt::SHIFT | Qt::Key_Enter)});
    QMenu* options = m_menu->addMenu(QStringLiteral("Options"));
    options->setObjectName(QStringLiteral("PopUpSubMenuOptions"));
    m_showHidden = MenuItem(*options, "MenuItemShowHidden", QStringLiteral("Show Hidden"), {Qt::Key_F3});
    m_sorting = MenuItem(*options, "MenuItemSorting", QStringLiteral("Sorting"));
    m_showHidden->setCheckable(true);
    m_sorting->setCheckable(true);
    // Adding the actions to the tree is what makes their shortcuts fire while the tree or a child
    // of it has the focus.
    tree.addActions({m_remove, m_properties, m_showHidden, m_sorting});

    tree.setContextMenuPolicy(Qt::CustomContextMenu);
    // The request gives the point in the viewport's coordinates, so it is mapped to the screen
    // before the menu pops up there.
    connect(&tree, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { m_menu->popup(m_tree.viewport()->mapToGlobal(at)); });
    connect(m_menu, &QMenu::aboutToShow, this, [this] {
        // The ticks are reread each time the menu opens, not kept from the last toggle.
        UpdateItems();
        m_showHidden->setChecked(m_program.Config.Get<bool>(Setting::ShowHiddenFiles));
        m_sorting->setChecked(m_program.Config.Get<bool>(Setting::SortFileLists));
    });
    // The keys work without the menu open, so the items follow the selection.
    connect(tree.selectionModel(), &QItemSelectionModel::selectionChanged, this, &FileTreeMenu::UpdateItems);
    connect(tree.model(), &QAbstractItemModel::modelReset, this, &FileTreeMenu::UpdateItems);

    connect(m_remove, &QAction::triggered, this, &FileTreeMenu::RemoveSelectedChosen);
    connect(m_properties, &QAction::triggered, this, &FileTreeMenu::PropertiesChosen);
    // An option turns from what is stored, which the settings dialog may have changed meanwhile.
    connect(m_showHidden, &QAction::triggered, this, [this] {
        // The run flag is set along with the setting, and the signal goes out only after both are
        // stored, so a handler already reads the new value.
        const bool shown = !m_program.Config.Get<bool>(Setting::ShowHiddenFiles);
        m_showHidden->setChecked(shown);
        m_program.Run.Flags.ShowHiddenEntries = shown;
        m_program.Config.Set<bool>(Setting::ShowHiddenFiles, shown);
        emit ShowHiddenChanged();
    });
    connect(m_sorting, &QAction::triggered, this, [this] {
        // Sorting has no run flag; only the setting changes before SortingChanged is sent.
        const bool sorted = !m_program.Config.Get<bool>(Setting::SortFileLists);
        m_sorting->setChecked(sorted);
        m_program.Config.Set<bool>(Setting::SortFileLists, sorted);
        emit SortingChanged();
    });
    // Sets a first enabled state before any selection or reset signal arrives.
    UpdateItems();
}

void FileTreeMenu::UpdateItems()
{
    // Both items need a row and a selection; an empty model disables them whatever the selection
    // model still reports.
    const bool selected = m_tree.model()->rowCount() > 0 && m_tree.selectionModel()->hasSelection();
    m_remove->setEnabled(selected);
    m_properties->setEnabled(selected);
    // A verify lists what its checksum file names, hidden or not.
    m_showHidden->setEnabled(m_program.Run.Flags.Kind != JobKind::Verify);
}
