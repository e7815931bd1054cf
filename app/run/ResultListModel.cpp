/*
 * Holds the result rows in two vectors. Gather fills m_gathered without any signal, and Publish
 * swaps it into m_rows inside one reset, so the views see the whole queue at once. After that,
 * SetOutcome, SetText, SetComputed and Rename change single rows and emit dataChanged for just
 * that cell and the roles affected. Every row accessor checks the row and answers empty, -1 or
 * nullopt when it is out of range. data chooses the picture, sort key and outcome number by role,
 * and headerData serves captions that setHeaderData can replace.
 */
#include "run/ResultListModel.h"

#include "icons/ImageList.h"
#include "files/PathHelpers.h"
#include "scanning/TreeMarks.h"

ResultListModel::ResultListModel(QObject* parent)
    : QAbstractTableModel(parent), m_captions{QStringLiteral("Filename"), QStringLiteral("Size"),
                                              QStringLiteral("Date"),     QStringLiteral("Time"),
                                              QStringLiteral("Checksum"), QStringLiteral("Computed Checksum")}
{}

void ResultListModel::SetImages(const ImageList* images)
{
    m_images = images;
    // Only the Name column carries pictures, so only it is redrawn. With no rows, rowCount() - 1
    // would be -1 and the indexes invalid.
    if (!m_rows.empty()) emit dataChanged(index(0, Name), index(rowCount() - 1, Name), {Qt::DecorationRole});
}

void ResultListModel::Gather(const JobEntry& entry, const FactsTexts& texts, int kindPicture)
{
    Row row;
    // An entry with an InvalidLine shows that line in place of its name.
    row.Texts[Name] = entry.InvalidLine.empty() ? entry.Name : entry.InvalidLine;
    row.Texts[Size] = texts.Size;
    row.Texts[Date] = texts.Date;
    row.Texts[Time] = texts.Time;
    row.Size = entry.Size;
    row.Modified = entry.Modified;
    row.IsFolder = entry.IsFolder;
    // A folder's Name already holds its path. A file's path is its FilePath passed through
    // IncludeTrailingDelimiter with the name appended.
    row.Path = entry.IsFolder ? entry.Name : IncludeTrailingDelimiter(entry.FilePath) + entry.Name;
    // A folder gets no expected checksum and always the closed-folder picture, whatever
    // kindPicture says.
    if (entry.IsFolder) row.KindPicture = kImageClosedFolder;
    else {
        row.Texts[Expected] = entry.ExpectedChecksum;
        row.KindPicture = kindPicture;
    }
    m_gathered.push_back(std::move(row));
}

void ResultListModel::Publish()
{
    beginResetModel();
    // The old rows go to m_gathered and are cleared, so each Publish shows exactly the rows
    // gathered since the last Publish or Clear.
    m_rows.swap(m_gathered);
    m_gathered.clear();
    endResetModel();
}

void ResultListModel::Clear()
{
    m_gathered.clear();
    // m_gathered is emptied even when nothing is shown, so a half-gathered queue never reaches the
    // next Publish; the reset is skipped when there is no row to remove.
    if (m_rows.empty()) return;
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

void ResultListModel::SetOutcome(int row, EntryOutcome outcome, int picture)
{
    // Out-of-range rows are ignored, such as the -1 that stands for a queue node without a row.
    if (row < 0 || row >= rowCount()) return;
    Row& changed = m_rows[static_cast<std::size_t>(row)];
    changed.OutcomePicture = picture;
    changed.Outcome = outcome;
    // OutcomeRole is among the roles named, so the filter model, whose filter role it is,
    // re-checks the row as its outcome arrives.
    emit dataChanged(index(row, Name), index(row, Name), {Qt::DecorationRole, OutcomeRole});
}

void ResultListModel::SetComputed(int row, const std::string& checksum)
{
    SetText(row, Computed, checksum);
}

void ResultListModel::SetText(int row, Column column, const std::string& text)
{
    if (row < 0 || row >= rowCount()) return;
    m_rows[static_cast<std::size_t>(row)].Texts[column] = text;
    // SortRole is named so that a view sorted by this column re-sorts when the text changes.
    emit dataChanged(index(row, column), index(row, column), {Qt::DisplayRole, Qt::AccessibleTextRole, SortRole});
}

void ResultListModel::Rename(int row, const std::string& name)
{
    if (row < 0 || row >= rowCount()) return;
    Row& renamed = m_rows[static_cast<std::size_t>(row)];
    // `old` refers into the row and is read before SetText overwrites it. Path "/d/a.md5", old
    // "a.md5" and name "b.md5" give "/d/b.md5". If the path does not end with the old name, only
    // the shown name changes.
    const std::string& old = renamed.Texts[Name];
    if (!old.empty() && renamed.Path.ends_with(old))
        renamed.Path = renamed.Path.substr(0, renamed.Path.size() - old.size()) + name;
    SetText(row, Name, name);
}

std::string ResultListModel::Text(int row, Column column) const
{
    if (row < 0 || row >= rowCount()) return {};
    return m_rows[static_cast<std::size_t>(row)].Texts[column];
}

int ResultListModel::OutcomePicture(int row) const
{
    if (row < 0 || row >= rowCount()) return -1;
    return m_rows[static_cast<std::size_t>(row)].OutcomePicture;
}

std::optional<EntryOutcome> ResultListModel::Outcome(int row) const
{
    if (row < 0 || row >= rowCount()) return std::nullopt;
    return m_rows[static_cast<std::size_t>(row)].Outcome;
}

std::string ResultListModel::Path(int row) const
{
    if (row < 0 || row >= rowCount()) return {};
    return m_rows[static_cast<std::size_t>(row)].Path;
}

bool ResultListModel::IsFolder(int row) const
{
    return row >= 0 && row < rowCount() && m_rows[static_cast<std::size_t>(row)].IsFolder;
}

int ResultListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int ResultListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ResultListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const Row& row = m_rows[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: return QString::fromStdString(row.Texts[index.column()]);
    case Qt::DecorationRole: {
        if (index.column() != Name || !m_images) return {};
        // The outcome picture wins once it is set, before that the kind picture; -1 for both gives
        // no icon.
        const int picture = row.OutcomePicture >= 0 ? row.OutcomePicture : row.KindPicture;
        return picture >= 0 ? QVariant(m_images->Icon(picture)) : QVariant();
    }
    case OutcomeRole: return row.Outcome ? static_cast<int>(*row.Outcome) : -1;
    case SortRole:
        // Folders come before the files, which are ordered by the number.
        if (index.column() == Size) return QVariant::fromValue<qlonglong>(row.IsFolder ? -1 : row.Size);
        if (index.column() == Date || index.column() == Time)
            return QVariant::fromValue<qlonglong>(row.IsFolder ? -1 : row.Modified);
        // Every other column sorts by its shown text, which ResultFilterModel compares with
        // numeric collation.
        return QString::fromStdString(row.Texts[index.column()]);
    case Qt::TextAlignmentRole:
        if (index.column() == Size) return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    default: return {};
    }
}

QVariant ResultListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount) return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) return m_captions[section];
    return {};
}

bool ResultListModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role)
{
    // Only EditRole replaces a caption; headerDataChanged makes the header redraw that one
    // section.
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount || role != Qt::EditRole) return false;
    m_captions[section] = value.toString();
    emit headerDataChanged(orientation, section, section);
    return true;
}
