#pragma once

#include <QSignalBlocker>
#include <QStackedWidget>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

// Shows every designed page of the wizard in turn, without running its entry, and on each page
// every panel of the page's own stacks one after the other; `visit` gets the page's number each
// time. The pages and panels shown before are shown again afterwards.
inline void ShowEveryPanel(QWidget& window, const std::function<void(int page)>& visit)
{
    auto* notebook = window.findChild<QStackedWidget*>(QStringLiteral("Notebook1"));
    if (!notebook) return;
    const int shownPage = notebook->currentIndex();
    const QSignalBlocker quietNotebook(notebook);
    for (int page = 0; page < notebook->count(); ++page) {
        QWidget* sheet = notebook->widget(page);
        // Routers and unused pages are empty.
        if (sheet->findChildren<QWidget*>().isEmpty()) continue;
        notebook->setCurrentIndex(page);
        visit(page);
        for (QStackedWidget* stack : sheet->findChildren<QStackedWidget*>()) {
            const QSignalBlocker quietStack(stack);
            const int shownPanel = stack->currentIndex();
            for (int panel = 0; panel < stack->count(); ++panel) {
                if (panel == shownPanel) continue;
                stack->setCurrentIndex(panel);
                visit(page);
            }
            stack->setCurrentIndex(shownPanel);
        }
    }
    notebook->setCurrentIndex(shownPage);
}

// True when `widget` sits on the panels its stacks show, up to `window`; its own visibility
// does not count, as buttons come and go with the state of a task.
inline bool OnShownPanel(const QWidget& widget, const QWidget& window)
{
    const QWidget* child = &widget;
    for (const QWidget* parent = widget.parentWidget(); parent && child != &window;
         child = parent, parent = parent->parentWidget()) {
        if (auto* stack = qobject_cast<const QStackedWidget*>(parent); stack && stack->currentWidget() != child)
            return false;
    }
    return true;
}
