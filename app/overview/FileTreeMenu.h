#pragma once

#include <QObject>

class QAction;
class QMenu;
class QTreeView;
class QWidget;
struct Program;

// The pop-up menu of a file tree: "Remove Selected" (Del), "Properties" (Shift+Enter) and the
// options "Show Hidden" (F3) and "Sorting". Its keys work while the tree has the focus. The
// options are settings, shown checked as stored; the menu stores a change and tells it, and the
// page that owns the tree does the rest.
class FileTreeMenu : public QObject {
    Q_OBJECT
public:
    // The menu belongs to `window`, where the window's texts and pictures find its items.
    FileTreeMenu(Program& program, QTreeView& tree, QWidget& window);

    QMenu* Menu() const { return m_menu; }
    // Enables the items by the task and the tree's selection.
    void UpdateItems();

signals:
    void RemoveSelectedChosen();
    void PropertiesChosen();
    void ShowHiddenChanged();
    void SortingChanged();

private:
    Program& m_program;
    QTreeView& m_tree;
    QMenu* m_menu;
    QAction* m_remove;
    QAction* m_properties;
    QAction* m_showHidden;
    QAction* m_sorting;
};
