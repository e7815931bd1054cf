/*
 * Flat table model over a snapshot of a job tree's node records. Show copies each node's JobEntry
 * into m_rows inside a model reset; rowCount, columnCount, data and headerData then serve views
 * from that copy. The column headers come from kColumns.
 */
#include "dialogs/JobEntryTableModel.h"

#include <array>

namespace {

// Column headers in display order. The array's size sets columnCount, and data switches on the
// same indices.
constexpr std::array kColumns = {"Entry Nr.", "Name",         "Path",     "CRC_Old",
                                 "CRC_New",   "ImportRemove", "Readable", "Writeable",
                                 "Execute",   "FileMissing",  "FilePath", "CHecksumFileFilename"};

QString TrueFalse(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace

void JobEntryTableModel::Show(const JobTree& tree)
{
    // The reset brackets the rebuild, so attached views drop their old indexes before m_rows
    // changes.
    beginResetModel();
    m_rows.clear();
    m_rows.reserve(tree.Count());
    for (std::size_t node = 0; node < tree.Count(); ++node)
        m_rows.push_back(tree.Data(node) ? *tree.Data(node) : JobEntry{});
    endResetModel();
}

int JobEntryTableModel::rowCount(const QModelIndex& parent) const
{
    // As a flat table, only the invisible root has rows; any valid parent has none.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int JobEntryTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(kColumns.size());
}

QVariant JobEntryTableModel::data(const QModelIndex& index, int role) const
{
    // Only display text is served; any other role, or an invalid index, gets an empty QVariant.
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    const JobEntry& entry = m_rows[static_cast<std::size_t>(index.row())];
    const auto text = [](const std::string& value) { return QString::fromStdString(value); };
    switch (index.column()) {
    // Column 0 shows the row number, which is also the node index.
    case 0: return index.row();
    case 1: return text(entry.Name);
    case 2: return TrueFalse(entry.IsFolder);
    case 3: return text(entry.ExpectedChecksum);
    case 4: return text(entry.ComputedChecksum);
    case 5: return TrueFalse(entry.ImportRemove);
    case 6: return TrueFalse(entry.Readable);
    case 7: return TrueFalse(entry.Writable);
    case 8: return TrueFalse(entry.Enterable);
    case 9: return TrueFalse(entry.FileMissing);
    case 10: return text(entry.FilePath);
    case 11: return text(entry.ChecksumFileName);
    default: return {};
    }
}

QVariant JobEntryTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The section is bounds-checked, so anything outside 0..11 returns empty instead of reading
    // past kColumns.
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
        section >= static_cast<int>(kColumns.size()))
        return {};
    return QString::fromLatin1(kColumns[static_cast<std::size_t>(section)]);
}
