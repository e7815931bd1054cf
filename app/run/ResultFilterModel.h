#pragma once

#include "jobs/EntryOutcome.h"

#include <QSortFilterProxyModel>

#include <array>

// The groups of outcomes the result list can be narrowed to.
enum class OutcomeGroup { Correct, Wrong, Missing, Skipped, IOError };
inline constexpr int kOutcomeGroupCount = 5;

// A written entry is as good as a correct one; a line that could not be judged and a name that
// could not be written are errors like a file that could not be read.
OutcomeGroup GroupOf(EntryOutcome outcome);
// Every outcome but a correct or a written entry wants a look.
bool IsProblem(EntryOutcome outcome);

// The result list as it is shown: sorted by the column chosen (none keeps the queue's order)
// and narrowed to the outcome groups switched on. While every group is on, all rows show;
// otherwise only entries with an outcome of a group that is on.
class ResultFilterModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit ResultFilterModel(QObject* parent = nullptr);

    void SetGroupShown(OutcomeGroup group, bool shown);
    bool GroupShown(OutcomeGroup group) const;
    // Every group but the correct entries.
    void ShowOnlyProblems();
    void ShowAll();
    bool ShowsAll() const;

    // The first row after `row` (from the top for -1) that is a problem, going round to the top;
    // -1 when no row shown is one.
    int NextProblemRow(int row) const;

signals:
    void GroupsChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    void SetGroups(const std::array<bool, kOutcomeGroupCount>& shown);

    std::array<bool, kOutcomeGroupCount> m_shown;
};
