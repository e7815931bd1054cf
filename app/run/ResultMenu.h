#pragma once

#include <QObject>

#include <initializer_list>

class QAction;
class QMenu;
class QTreeView;
class QWidget;

// The pop-up menu of the result list and tree: "Copy" (Ctrl+C: the rows as text),
// "Copy Checksum", "Copy Path" and "Open Containing Folder". Its keys work while a view has the
// focus; the page that owns the views does what is chosen with their selection.
class ResultMenu : public QObject {
    Q_OBJECT
public:
    // The menu belongs to `owner`, where the window's texts find its items.
    ResultMenu(std::initializer_list<QTreeView*> views, QWidget& owner);

    QMenu* Menu() const { return m_menu; }

signals:
    void CopyRowsChosen();
    void CopyChecksumChosen();
    void CopyPathChosen();
    void OpenFolderChosen();

private:
    QMenu* m_menu;
};
