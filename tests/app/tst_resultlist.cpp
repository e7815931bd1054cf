/*
 * Builds the result list of one run over a folder, with one file of every outcome, wraps it in the
 * filter model, and checks the clipboard texts, the folder lookup, sorting, outcome filtering and
 * the problem search against fixed expected rows. RunList gathers the folder and then each entry,
 * publishes the list, and only afterwards sets outcomes and computed checksums by row number. Row
 * 0 of the source list is the folder, and entry i of kEntries is row i + 1.
 * QAbstractItemModelTester watches the filter model throughout and fails the test on any
 * inconsistent model signal.
 */
#include "run/ResultFilterModel.h"
#include "run/ResultListModel.h"
#include "run/ResultRowsText.h"

#include <QAbstractItemModelTester>
#include <QTest>

#include <optional>
#include <string>
#include <vector>

namespace {

// One row of the list: its name, size in bytes, modification time, checksums and outcome.
struct Entry {
    std::string Name;
    std::int64_t Size;
    // Small values keep the order plain: odd.bin at 50 is the oldest file and made.bin at 500 the
    // newest.
    std::time_t Modified;
    // Empty for entries that have no expected checksum, such as the written made.bin.
    std::string Expected;
    // Empty when nothing was computed; SetComputed is then not called for the row.
    std::string Computed;
    // Optional so that a row could be left without an outcome; every entry here has one.
    std::optional<EntryOutcome> Outcome;
};

// A folder and an entry of every outcome, in the queue's order.
const std::vector<Entry> kEntries = {
    {"file10.bin", 1000, 300, "AAAAAAAA", "AAAAAAAA", EntryOutcome::Correct},
    {"file2.bin", 900, 100, "BBBBBBBB", "CCCCCCCC", EntryOutcome::Wrong},
    {"gone.bin", 0, 0, "DDDDDDDD", "", EntryOutcome::Missing},
    {"Later.bin", 5, 400, "EEEEEEEE", "(checked before)", EntryOutcome::Skipped},
    {"locked.bin", 70, 200, "FFFFFFFF", "", EntryOutcome::IOError},
    {"made.bin", 3, 500, "", "12345678", EntryOutcome::Written},
    {"odd.bin", 4, 50, "", "", EntryOutcome::InvalidEntry},
    {"unnamed.bin", 6, 250, "", "", EntryOutcome::NotWritten},
};

// The list of a run over "/data": the folder first, then kEntries with their outcomes.
struct RunList {
    RunList()
    {
        JobEntry folder;
        folder.IsFolder = true;
        folder.Name = "/data";
        // Gathered first, so the folder becomes row 0.
        list.Gather(folder, FactsTexts{"", "", ""}, -1);
        for (const Entry& entry : kEntries) {
            JobEntry file;
            file.Name = entry.Name;
            file.FilePath = "/data/";
            file.Size = entry.Size;
            file.Modified = entry.Modified;
            file.ExpectedChecksum = entry.Expected;
            // Only the size is given as facts text, and the other two facts stay empty, which is
            // why each copied file line has two empty fields between the size and the expected
            // checksum.
            list.Gather(file, FactsTexts{std::to_string(entry.Size), "", ""}, 1);
        }
        // Outcomes and computed checksums are set after publishing, addressed by row number.
        list.Publish();
        for (std::size_t i = 0; i < kEntries.size(); ++i) {
            // Entry 0, file10.bin, is row 1, because row 0 is the folder.
            const int row = static_cast<int>(i) + 1;
            if (kEntries[i].Outcome) list.SetOutcome(row, *kEntries[i].Outcome, 14);
            // An empty computed checksum is left unset, so gone.bin copies with an empty last
            // field.
            if (!kEntries[i].Computed.empty()) list.SetComputed(row, kEntries[i].Computed);
        }
        // The filter model is attached only after the list has been filled.
        shown.setSourceModel(&list);
    }

    // The names the filter shows, top to bottom.
    QStringList Shown() const
    {
        QStringList names;
        // Rows are read through the filter, so the current sort order and any hidden groups show
        // in the result; column 0 holds the name.
        for (int row = 0; row < shown.rowCount(); ++row) names << shown.index(row, 0).data().toString();
        return names;
    }

    ResultListModel list;
    ResultFilterModel shown;
    QAbstractItemModelTester tester{&shown, QAbstractItemModelTester::FailureReportingMode::QtTest};
};

} // namespace

class ResultListTest : public QObject {
    Q_OBJECT
private slots:
    // What the pop-up menu's items and Ctrl+C put on the clipboard, for rows in the order given.
    void rowsAreCopiedAsText_data()
    {
        QTest::addColumn<std::vector<int>>("rows");
        QTest::addColumn<QString>("rowsText");
        QTest::addColumn<QString>("checksums");
        QTest::addColumn<QString>("paths");
        // Fields are joined with tabs and rows with newlines, with no newline after the last row.
        QTest::newRow("a checked file") << std::vector<int>{1} << "file10.bin\t1000\t\t\tAAAAAAAA\tAAAAAAAA"
                                        << "AAAAAAAA"
                                        << "/data/file10.bin";
        QTest::newRow("a wrong and a skipped file, the computed checksum where there is one")
            << std::vector<int>{2, 4}
            << "file2.bin\t900\t\t\tBBBBBBBB\tCCCCCCCC\nLater.bin\t5\t\t\tEEEEEEEE\t(checked before)"
            << "CCCCCCCC\nEEEEEEEE"
            << "/data/file2.bin\n/data/Later.bin";
        // The folder has no checksum, so its line in the checksums text is empty, which gives the
        // leading newline.
        QTest::newRow("the folder and a written file")
            << std::vector<int>{0, 6} << "/data\t\t\t\t\t\nmade.bin\t3\t\t\t\t12345678"
            << "\n12345678"
            << "/data\n/data/made.bin";
        // No rows give three empty texts.
        QTest::newRow("nothing") << std::vector<int>{} << ""
                                 << ""
                                 << "";
    }

    void rowsAreCopiedAsText()
    {
        QFETCH(std::vector<int>, rows);
        QFETCH(QString, rowsText);
        QFETCH(QString, checksums);
        QFETCH(QString, paths);
        RunList run;
        QCOMPARE(QString::fromStdString(RowsAsText(run.list, rows)), rowsText);
        QCOMPARE(QString::fromStdString(ChecksumsAsText(run.list, rows)), checksums);
        QCOMPARE(QString::fromStdString(PathsAsText(run.list, rows)), paths);
    }

    void theContainingFolderOfAFileIsItsFolderAndOfAFolderItself()
    {
        RunList run;
        // A file's folder is its FilePath without the trailing slash, so "/data/" gives "/data"; a
        // row past the end gives an empty string.
        QCOMPARE(ContainingFolder(run.list, 0), std::string("/data"));
        QCOMPARE(ContainingFolder(run.list, 3), std::string("/data"));
        QCOMPARE(ContainingFolder(run.list, 99), std::string());
    }

    // Names sort as a person counts, sizes by their bytes, dates by the time; no column gives the
    // queue's order back.
    void theListSortsByAColumn_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("order");
        QTest::addColumn<QStringList>("names");
        const QStringList queue = {"/data",      "file10.bin", "file2.bin", "gone.bin",   "Later.bin",
                                   "locked.bin", "made.bin",   "odd.bin",   "unnamed.bin"};
        QTest::newRow("queue order") << -1 << int(Qt::AscendingOrder) << queue;
        // Digits compare by value and letters ignore case, so file2 comes before file10 and
        // Later.bin sits between gone.bin and locked.bin.
        QTest::newRow("name") << int(ResultListModel::Name) << int(Qt::AscendingOrder)
                              << QStringList{"/data",      "file2.bin", "file10.bin", "gone.bin",   "Later.bin",
                                             "locked.bin", "made.bin",  "odd.bin",    "unnamed.bin"};
        QTest::newRow("size") << int(ResultListModel::Size) << int(Qt::AscendingOrder)
                              << QStringList{"/data",       "gone.bin",   "made.bin",  "odd.bin",   "Later.bin",
                                             "unnamed.bin", "locked.bin", "file2.bin", "file10.bin"};
        // The folder sorts as the least row: it is first in every ascending order and last when
        // descending.
        QTest::newRow("size, largest first")
            << int(ResultListModel::Size) << int(Qt::DescendingOrder)
            << QStringList{"file10.bin", "file2.bin", "locked.bin", "unnamed.bin", "Later.bin",
                           "odd.bin",    "made.bin",  "gone.bin",   "/data"};
        // The times 0, 50, 100, 200, 250, 300, 400 and 500 give this order.
        QTest::newRow("date, by the modification time")
            << int(ResultListModel::Date) << int(Qt::AscendingOrder)
            << QStringList{"/data",       "gone.bin",   "odd.bin",   "file2.bin", "locked.bin",
                           "unnamed.bin", "file10.bin", "Later.bin", "made.bin"};
        // The four empty checksums come first and keep their queue order among themselves; then
        // the text order puts "(checked before)" before "12345678", then AAAAAAAA, then CCCCCCCC.
        QTest::newRow("computed checksum")
            << int(ResultListModel::Computed) << int(Qt::AscendingOrder)
            << QStringList{"/data",     "gone.bin", "locked.bin", "odd.bin",  "unnamed.bin",
                           "Later.bin", "made.bin", "file10.bin", "file2.bin"};
    }

    void theListSortsByAColumn()
    {
        QFETCH(int, column);
        QFETCH(int, order);
        QFETCH(QStringList, names);
        RunList run;
        // No column: the order of another column is undone.
        if (column < 0) run.shown.sort(ResultListModel::Name, Qt::DescendingOrder);
        // A column of -1 gives the source list's order back.
        run.shown.sort(column, static_cast<Qt::SortOrder>(order));
        QCOMPARE(run.Shown(), names);
    }

    // Each outcome button shows its group; a written entry counts as correct, an entry that
    // could not be judged or written as an error. Rows without an outcome show only unfiltered.
    void theOutcomeButtonsNarrowTheList_data()
    {
        QTest::addColumn<QList<int>>("hidden"); // the groups switched off
        QTest::addColumn<QStringList>("names");
        const auto group = [](OutcomeGroup g) { return static_cast<int>(g); };
        QTest::newRow("all") << QList<int>{}
                             << QStringList{"/data",      "file10.bin", "file2.bin", "gone.bin",   "Later.bin",
                                            "locked.bin", "made.bin",   "odd.bin",   "unnamed.bin"};
        // made.bin goes out with file10.bin because a written entry counts as correct.
        QTest::newRow("without correct") << QList<int>{group(OutcomeGroup::Correct)}
                                         << QStringList{"file2.bin",  "gone.bin", "Later.bin",
                                                        "locked.bin", "odd.bin",  "unnamed.bin"};
        QTest::newRow("only correct") << QList<int>{group(OutcomeGroup::Wrong), group(OutcomeGroup::Missing),
                                                    group(OutcomeGroup::Skipped), group(OutcomeGroup::IOError)}
                                      << QStringList{"file10.bin", "made.bin"};
        QTest::newRow("only wrong") << QList<int>{group(OutcomeGroup::Correct), group(OutcomeGroup::Missing),
                                                  group(OutcomeGroup::Skipped), group(OutcomeGroup::IOError)}
                                    << QStringList{"file2.bin"};
        QTest::newRow("only missing") << QList<int>{group(OutcomeGroup::Correct), group(OutcomeGroup::Wrong),
                                                    group(OutcomeGroup::Skipped), group(OutcomeGroup::IOError)}
                                      << QStringList{"gone.bin"};
        QTest::newRow("only skipped") << QList<int>{group(OutcomeGroup::Correct), group(OutcomeGroup::Wrong),
                                                    group(OutcomeGroup::Missing), group(OutcomeGroup::IOError)}
                                      << QStringList{"Later.bin"};
        QTest::newRow("only errors") << QList<int>{group(OutcomeGroup::Correct), group(OutcomeGroup::Wrong),
                                                   group(OutcomeGroup::Missing), group(OutcomeGroup::Skipped)}
                                     << QStringList{"locked.bin", "odd.bin", "unnamed.bin"};
    }

    void theOutcomeButtonsNarrowTheList()
    {
        QFETCH(QList<int>, hidden);
        QFETCH(QStringList, names);
        RunList run;
        for (const int group : hidden) run.shown.SetGroupShown(static_cast<OutcomeGroup>(group), false);
        QCOMPARE(run.Shown(), names);
        // An outcome that arrives later moves its row in or out.
        run.list.SetOutcome(1, EntryOutcome::Wrong, 15);
        // file10.bin, now wrong, shows exactly when the Wrong group is not hidden.
        QCOMPARE(run.Shown().contains("file10.bin"), !hidden.contains(static_cast<int>(OutcomeGroup::Wrong)));
        // ShowAll brings back all nine rows, including the folder.
        run.shown.ShowAll();
        QCOMPARE(run.Shown().size(), 9);
    }

    // The next problem goes down from the row given and round to the top; sorted, in the order shown.
    void theNextProblemIsFoundGoingRound()
    {
        RunList run;
        const auto next = [&run](int row) {
            // NextProblemRow takes and returns rows of the filter model, so the names are read
            // through it too.
            return run.shown.index(run.shown.NextProblemRow(row), 0).data().toString();
        };
        // From -1 the search starts at the top; row 1, file10.bin, is correct, so file2.bin at row
        // 2 is found first.
        QCOMPARE(next(-1), QStringLiteral("file2.bin"));
        // The search starts after the given row, so from row 2 it finds row 3.
        QCOMPARE(next(2), QStringLiteral("gone.bin"));
        QCOMPARE(next(5), QStringLiteral("odd.bin")); // past the written file
        // From the last row, unnamed.bin, the search wraps round to the top.
        QCOMPARE(next(8), QStringLiteral("file2.bin"));
        run.shown.sort(ResultListModel::Size, Qt::DescendingOrder);
        QCOMPARE(next(-1), QStringLiteral("file2.bin"));
        // Sorted largest first, file10.bin at row 0 is correct, so file2.bin at row 1 is first;
        // from row 1 the search moves on to locked.bin.
        QCOMPARE(next(1), QStringLiteral("locked.bin"));

        run.shown.SetGroupShown(OutcomeGroup::Wrong, false);
        run.shown.SetGroupShown(OutcomeGroup::Missing, false);
        run.shown.SetGroupShown(OutcomeGroup::Skipped, false);
        run.shown.SetGroupShown(OutcomeGroup::IOError, false);
        // Only the correct rows are left, so there is nothing to find and -1 comes back.
        QCOMPARE(run.shown.NextProblemRow(-1), -1);
    }
};

QTEST_MAIN(ResultListTest)
#include "tst_resultlist.moc"
