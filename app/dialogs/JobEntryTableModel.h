#pragma once

#include "records/RunRecords.h"

#include <QAbstractTableModel>

// The records of a job tree's nodes as a read-only table, one row per node, for the debug window.
class JobEntryTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit JobEntryTableModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    // Shows the tree as it is now; the table holds no reference to it afterwards.
    void Show(const JobTree& tree);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<JobEntry> m_rows;
};
