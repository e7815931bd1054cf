#pragma once

#include "records/RunRecords.h"

#include <QStringList>
#include <QWidget>

#include <memory>

class JobEntryTableModel;
struct Program;
class QTimer;
namespace Ui {
class DebugWindow;
}

// Shows the program's records as they are, read-only, for finding faults: the checksum list,
// the counters, the job's flags, the dropped names, the bad files, a tree's node records and
// the configuration keys added at start.
class DebugWindow : public QWidget {
    Q_OBJECT
public:
    explicit DebugWindow(const Program& program, QWidget* parent = nullptr);
    ~DebugWindow() override;

    // The tree whose records the window shows, and the lists only the windows keep.
    void Show(const JobTree& tree, const QStringList& droppedNames, const QStringList& badFiles);
    // Reads the records again.
    void RefreshRecords();

signals:
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    const Program& m_program;
    std::unique_ptr<Ui::DebugWindow> m_ui;
    JobEntryTableModel* m_treeData;
    QTimer* m_autoRefresh;
};
