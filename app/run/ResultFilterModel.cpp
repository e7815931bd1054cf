/*
 * Narrows and sorts the result list for its views. Each row's outcome is read from the source
 * model's OutcomeRole and grouped by GroupOf. filterAcceptsRow keeps a row only when its group is
 * switched on. SetGroups is the one path that changes the switches, and it re-filters and emits
 * GroupsChanged only on a real change. lessThan orders numbers by value and text by a numeric,
 * case-blind collation. NextProblemRow walks the proxy's own rows, so it sees only the rows shown,
 * in the order shown.
 */
#include "run/ResultFilterModel.h"

#include "run/ResultListModel.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

namespace {

std::optional<EntryOutcome> OutcomeOf(const QModelIndex& index)
{
    const int outcome = index.data(ResultListModel::OutcomeRole).toInt();
    // The list model gives -1 for a row that has no outcome yet; such a row counts as having none.
    if (outcome < 0) return std::nullopt;
    return static_cast<EntryOutcome>(outcome);
}

} // namespace

OutcomeGroup GroupOf(EntryOutcome outcome)
{
    switch (outcome) {
    case EntryOutcome::Correct:
    case EntryOutcome::Written: return OutcomeGroup::Correct;
    case EntryOutcome::Wrong: return OutcomeGroup::Wrong;
    case EntryOutcome::Missing: return OutcomeGroup::Missing;
    case EntryOutcome::Skipped: return OutcomeGroup::Skipped;
    case EntryOutcome::IOError:
    case EntryOutcome::InvalidEntry:
    case EntryOutcome::NotWritten: return OutcomeGroup::IOError;
    }
    // Reached only for a value outside the enumerators, which then counts as an error.
    return OutcomeGroup::IOError;
}

bool IsProblem(EntryOutcome outcome)
{
    return GroupOf(outcome) != OutcomeGroup::Correct;
}

ResultFilterModel::ResultFilterModel(QObject* parent) : QSortFilterProxyModel(parent)
{
    // Every group starts on, so ShowsAll holds and the filter passes every row.
    m_shown.fill(true);
    setSortRole(ResultListModel::SortRole);
    // An outcome that arrives moves its row in or out.
    setFilterRole(ResultListModel::OutcomeRole);
}

void ResultFilterModel::SetGroupShown(OutcomeGroup group, bool shown)
{
    std::array<bool, kOutcomeGroupCount> groups = m_shown;
    groups[static_cast<std::size_t>(group)] = shown;
    SetGroups(groups);
}

bool ResultFilterModel::GroupShown(OutcomeGroup group) const
{
    return m_shown[static_cast<std::size_t>(group)];
}

void ResultFilterModel::ShowOnlyProblems()
{
    std::array<bool, kOutcomeGroupCount> groups{};
    groups.fill(true);
    groups[static_cast<std::size_t>(OutcomeGroup::Correct)] = false;
    SetGroups(groups);
}

void ResultFilterModel::ShowAll()
{
    std::array<bool, kOutcomeGroupCount> groups{};
    groups.fill(true);
    SetGroups(groups);
}

bool ResultFilterModel::ShowsAll() const
{
    return std::all_of(m_shown.begin(), m_shown.end(), [](bool shown) { return shown; });
}

void ResultFilterModel::SetGroups(const std::array<bool, kOutcomeGroupCount>& shown)
{
    // When the switches are unchanged there is no re-filter and no GroupsChanged, so pressing the
    // same switch again costs nothing.
    if (shown == m_shown) return;
    m_shown = shown;
    invalidateRowsFilter();
    emit GroupsChanged();
}

int ResultFilterModel::NextProblemRow(int row) const
{
    const int rows = rowCount();
    for (int step = 1; step <= rows; ++step) {
        // With rows = 5 and row = 3 the candidates are 4, 0, 1, 2, 3; with row = -1 they are 0 to
        // 4. With no rows the loop never runs and -1 comes back, so the modulo never divides by
        // zero.
        const int candidate = (std::max(row, -1) + step) % rows;
        const std::optional<EntryOutcome> outcome = OutcomeOf(index(candidate, 0));
        if (outcome && IsProblem(*outcome)) return candidate;
    }
    return -1;
}

bool ResultFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    // While every group is on, rows without an outcome show too. Otherwise they are hidden,
    // whichever groups are on.
    if (ShowsAll()) return true;
    const std::optional<EntryOutcome> outcome = OutcomeOf(sourceModel()->index(sourceRow, 0, sourceParent));
    return outcome && GroupShown(GroupOf(*outcome));
}

bool ResultFilterModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const QVariant a = left.data(sortRole());
    const QVariant b = right.data(sortRole());
    // Both values come from the same column's SortRole, which gives a number for size, date and
    // time and text for the rest, so checking one side's type is enough.
    if (a.userType() == QMetaType::LongLong) return a.toLongLong() < b.toLongLong();
    // Names with numbers in them sort as a person counts: 2 before 10.
    static const QCollator collator = [] {
        // The C locale compares code by code, which knows no numbers.
        const QLocale locale = QLocale().language() == QLocale::C ? QLocale(QLocale::English) : QLocale();
        // The collator is built at the first comparison and shared by all that follow, so the
        // locale is read only then.
        QCollator numeric(locale);
        numeric.setNumericMode(true);
        numeric.setCaseSensitivity(Qt::CaseInsensitive);
        return numeric;
    }();
    return collator.compare(a.toString(), b.toString()) < 0;
}
