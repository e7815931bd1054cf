#pragma once

#include "records/RunRecords.h"

#include <QAbstractItemModel>

#include <vector>

class ImageList;

// Shows a job tree in a tree view: one row per node, its text and the picture of its image
// slot from the current icon set. The tree is the core's; after it changed, Reset() redraws the
// view once, so that filling a tree of 100,000 nodes costs one redraw.
class JobTreeModel : public QAbstractItemModel {
    Q_OBJECT
public:
    explicit JobTreeModel(JobTree& tree, QObject* parent = nullptr);

    // The icon set the pictures come from; none draws no pictures.
    void SetImages(const ImageList* images);
    // The tree changed as a whole (filled, cleared, nodes removed).
    void Reset();
    // One node's text or picture changed.
    void NodeChanged(std::size_t node);

    JobTree& Tree() { return m_tree; }
    QModelIndex IndexOfNode(std::size_t node) const;
    // The node a view row shows; NoParent for an invalid index.
    static std::size_t NodeOf(const QModelIndex& index);

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    void IndexRows();

    JobTree& m_tree;
    const ImageList* m_images = nullptr;
    std::vector<std::size_t> m_topLevel; // the nodes without a parent, in order
    std::vector<int> m_row;              // each node's row below its parent
};
