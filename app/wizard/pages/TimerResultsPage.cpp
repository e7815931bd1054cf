/*
 * Shows a frozen copy of a result tree. CopyRows walks the source model depth first and rebuilds
 * every row as read-only standard items, keeping only display text, decoration and tool tip. The
 * copy lives in a model owned by the page, so later changes to the source do not reach it.
 */
#include "wizard/pages/TimerResultsPage.h"

#include "ui_TimerResultsPage.h"

#include <QStandardItemModel>

namespace {

// The rows under `parent` of `from`, appended under `to` with their children.
void CopyRows(const QAbstractItemModel& from, const QModelIndex& parent, QStandardItem& to)
{
    for (int row = 0; row < from.rowCount(parent); ++row) {
        QList<QStandardItem*> items;
        for (int column = 0; column < from.columnCount(parent); ++column) {
            const QModelIndex index = from.index(row, column, parent);
            auto* item = new QStandardItem;
            for (const int role : {Qt::DisplayRole, Qt::DecorationRole, Qt::ToolTipRole})
                item->setData(index.data(role), role);
            item->setEditable(false);
            items << item;
        }
        to.appendRow(items);
        // Children hang under the first column's item, as a tree view expects; the recursion goes
        // as deep as the source tree.
        CopyRows(from, from.index(row, 0, parent), *items.first());
    }
}

} // namespace

TimerResultsPage::TimerResultsPage(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::TimerResultsPage>()), m_copy(new QStandardItemModel(this))
{
    m_ui->setupUi(this);
    m_ui->TimerTreeViewTimerProgressInfo->setModel(m_copy);
    connect(m_ui->BitBtnTimerViewOk, &QPushButton::clicked, this, &TimerResultsPage::OkChosen);
}

TimerResultsPage::~TimerResultsPage() = default;

void TimerResultsPage::ShowCopyOf(const QAbstractItemModel& results)
{
    // clear() also resets the column count to zero, hence it is set again before the rows are
    // copied.
    m_copy->clear();
    m_copy->setColumnCount(results.columnCount());
    CopyRows(results, {}, *m_copy->invisibleRootItem());
    m_ui->TimerTreeViewTimerProgressInfo->expandAll();
}
