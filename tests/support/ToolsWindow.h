#pragma once

#include "support/ShownMainWindow.h"
#include "run/JobTreeModel.h"

#include <QAction>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTreeView>

#include <functional>
#include <string>

// A shown main window on the Tools menu, with two folder trees to choose from: "one" with a
// subfolder, and "two". Each folder holds an SFV file of its files.
struct ToolsWindow : ShownMainWindow {
    ToolsWindow()
    {
        for (const char* name : {"one/a.txt", "one/b.txt", "one/sub/c.txt", "two/d.txt"}) files.Write(name, "a");
        files.Write("one/one.sfv", "a.txt " + kCrcA + "\r\nb.txt " + kCrcA + "\r\n");
        files.Write("one/sub/sub.sfv", "c.txt " + kCrcA + "\r\n");
        files.Write("two/two.sfv", "d.txt " + kCrcA + "\r\n");
        Show();
    }

    QString Count() { return Text("StaticTextAmountItems_MultiMode"); }
    MultiSelectionPage* Selection() { return Find<MultiSelectionPage>("MultiSelectionPage"); }
    void Add(const std::string& folder) { Selection()->AddFolder(Q(files / folder)); }
    // From anywhere to the selection page of the task (the item of the Tools menu).
    bool GoToSelection(int task)
    {
        Find<QAction>("SubMenuItemTools")->trigger();
        if (Page() != WizardPage::ToolsMenu) return false;
        Find<QRadioButton>(qPrintable(QStringLiteral("RadioGroupMultiSelectTask_Item%1").arg(task)))->click();
        Click("ButtonNext");
        return Page() == WizardPage::MultiSelection;
    }
    int BottomPage() { return Find<QStackedWidget>("NotebookBottomPage16")->currentIndex(); }
    // The names of the tree's nodes, depth first.
    QStringList Nodes()
    {
        QStringList names;
        const JobTreeModel* model = qobject_cast<const JobTreeModel*>(Find<QTreeView>("TreeView1")->model());
        std::function<void(const QModelIndex&)> walk = [&](const QModelIndex& parent) {
            for (int row = 0; row < model->rowCount(parent); ++row) {
                const QModelIndex index = model->index(row, 0, parent);
                names << index.data().toString();
                walk(index);
            }
        };
        walk({});
        return names;
    }
};
