/*
 * Adapts a JobTree to Qt's item model. Each index carries its node number as the internal id, and
 * m_row holds each node's row under its parent. index() goes down from a parent and row to a node,
 * and parent() goes back up through the node's Parent and m_row. IndexRows fills m_row and
 * m_topLevel, so Reset() must follow any change to the tree's shape, or rows and parents point at
 * the wrong nodes.
 */
#include "run/JobTreeModel.h"

#include "icons/ImageList.h"

namespace {

// NodeOf returns this for an invalid index, so it also stands for the invisible root in index()
// and rowCount().
constexpr std::size_t kNoNode = JobTree::NoParent;

} // namespace

JobTreeModel::JobTreeModel(JobTree& tree, QObject* parent) : QAbstractItemModel(parent), m_tree(tree)
{
    IndexRows();
}

void JobTreeModel::SetImages(const ImageList* images)
{
    m_images = images;
    // The range covers the top-level rows, from row 0 to the last, and only the picture role.
    if (!m_tree.Empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, 0), {Qt::DecorationRole});
}

void JobTreeModel::Reset()
{
    beginResetModel();
    IndexRows();
    endResetModel();
}

void JobTreeModel::IndexRows()
{
    m_topLevel.clear();
    // Top-level nodes get their place in m_topLevel, and every other node its place in its
    // parent's Children. For example, a parent with children {4, 7} gives m_row[4] = 0 and
    // m_row[7] = 1.
    m_row.assign(m_tree.Count(), 0);
    for (std::size_t node = 0; node < m_tree.Count(); ++node) {
        const std::size_t parent = m_tree[node].Parent;
        if (parent == kNoNode) {
            m_row[node] = static_cast<int>(m_topLevel.size());
            m_topLevel.push_back(node);
        }
        const auto& children = m_tree[node].Children;
        for (std::size_t row = 0; row < children.size(); ++row) m_row[children[row]] = static_cast<int>(row);
    }
}

void JobTreeModel::NodeChanged(std::size_t node)
{
    const QModelIndex changed = IndexOfNode(node);
    if (changed.isValid()) emit dataChanged(changed, changed);
}

QModelIndex JobTreeModel::IndexOfNode(std::size_t node) const
{
    // A node number at or past the indexed count gives the invalid index.
    if (node >= m_row.size()) return {};
    return createIndex(m_row[node], 0, static_cast<quintptr>(node));
}

std::size_t JobTreeModel::NodeOf(const QModelIndex& index)
{
    return index.isValid() ? static_cast<std::size_t>(index.internalId()) : kNoNode;
}

QModelIndex JobTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    if (row < 0 || column != 0) return {};
    const std::size_t parentNode = NodeOf(parent);
    const std::vector<std::size_t>& rows = parentNode == kNoNode ? m_topLevel : m_tree[parentNode].Children;
    if (static_cast<std::size_t>(row) >= rows.size()) return {};
    return createIndex(row, 0, static_cast<quintptr>(rows[static_cast<std::size_t>(row)]));
}

QModelIndex JobTreeModel::parent(const QModelIndex& child) const
{
    const std::size_t node = NodeOf(child);
    if (node == kNoNode || node >= m_tree.Count()) return {};
    return IndexOfNode(m_tree[node].Parent);
}

int JobTreeModel::rowCount(const QModelIndex& parent) const
{
    // Only column 0 has children, so a parent index in another column has none.
    if (parent.column() > 0) return 0;
    const std::size_t node = NodeOf(parent);
    if (node == kNoNode) return static_cast<int>(m_topLevel.size());
    return node < m_tree.Count() ? static_cast<int>(m_tree[node].Children.size()) : 0;
}

int JobTreeModel::columnCount(const QModelIndex& /*parent*/) const
{
    return 1;
}

QVariant JobTreeModel::data(const QModelIndex& index, int role) const
{
    const std::size_t node = NodeOf(index);
    if (node >= m_tree.Count()) return {};
    const auto& item = m_tree[node];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: return QString::fromStdString(item.Text);
    case Qt::DecorationRole:
        if (!m_images) return {};
        if (item.StateIndex >= 0) return m_images->Icon(item.StateIndex);
        if (item.ImageIndex >= 0) return m_images->Icon(item.ImageIndex);
        return {};
    default: return {};
    }
}
