/*
 * Builds one pop-up menu whose four actions are shared by every view given; each action re-emits
 * as one of the menu's signals, and only Copy has a key. The views are switched to extended
 * selection and custom context menus. The menu opens only where there is an entry to act on.
 */
#include "run/ResultMenu.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QMenu>
#include <QTreeView>

ResultMenu::ResultMenu(std::initializer_list<QTreeView*> views, QWidget& owner)
    : QObject(&owner), m_menu(new QMenu(&owner))
{
    m_menu->setObjectName(QStringLiteral("PopUpMenuResults"));
    const auto item = [this](const char* name, const QString& text, void (ResultMenu::*chosen)(),
                             const QKeySequence& key = {}) {
        QAction* action = m_menu->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(key);
        // The keys belong to the view with the focus: Ctrl+C in a text field stays the field's.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(action, &QAction::triggered, this, chosen);
        return action;
    };
    const QList<QAction*> actions = {
        item("PopUpMenuItemCopyRows", QStringLiteral("&Copy"), &ResultMenu::CopyRowsChosen, QKeySequence::Copy),
        item("PopUpMenuItemCopyChecksum", QStringLiteral("Copy C&hecksum"), &ResultMenu::CopyChecksumChosen),
        item("PopUpMenuItemCopyPath", QStringLiteral("Copy &Path"), &ResultMenu::CopyPathChosen),
        item("PopUpMenuItemOpenFolder", QStringLiteral("&Open Containing Folder"), &ResultMenu::OpenFolderChosen),
    };
    for (QTreeView* view : views) {
        // The same action objects are added to each view, so Ctrl+C works in whichever view has
        // the focus and fires one signal.
        view->addActions(actions);
        // Extended selection lets the copy items take several rows at once.
        view->setSelectionMode(QAbstractItemView::ExtendedSelection);
        view->setContextMenuPolicy(Qt::CustomContextMenu);
        // The position Qt gives here is in viewport coordinates, hence the viewport's mapToGlobal.
        connect(view, &QWidget::customContextMenuRequested, this, [this, view](const QPoint& at) {
            // The menu key asks where no entry may be: the menu is for the entries chosen.
            if (view->indexAt(at).isValid() || view->currentIndex().isValid())
                m_menu->popup(view->viewport()->mapToGlobal(at));
        });
    }
}
