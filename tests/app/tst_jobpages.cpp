/*
 * Drives a shown main window through verify jobs on small files in temporary folders, then checks
 * what the run pages, Task Complete, saved reports, the clipboard and the file system show.
 * VerifyWindow builds the window around a Program with a recording host, writes the checksum file
 * "s.sfv", lists its folder into the File Overview and starts the job from the verify options
 * page, so each test can check results as soon as that call returns. Tests that must act during a
 * run hook the first showing of a stacked page with OnFirstShow and queue their clicks on zero
 * timers, which fire from the event loop that a waiting job or an open question keeps turning.
 * init gives each test function a fresh config home, so a setting such as the chosen view carries
 * over only between windows made within one test.
 */
#include "support/ConfigHomeForWindows.h"
#include "support/FileTimes.h"
#include "support/RecordingQtHost.h"
#include "support/TempDir.h"
#include "shell/MainWindow.h"
#include "run/JobTreeModel.h"
#include "run/QtJobView.h"
#include "files/CheckRecordValue.h"
#include "run/ResultListModel.h"
#include "program/Program.h"
#include "scanning/DirectoryTree.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include <sys/stat.h>

namespace {

// CRC-32 of "hello\n", the content of every good file here.
const std::string kCrcHello = "363A3020";

// A shown main window whose File Overview holds the entries of a checksum file in a
// temporary folder; Verify() runs the verify from the options page as a person would.
struct VerifyWindow {
    // The window is built from `program` in the initializer list, which works because `program` is
    // declared above `form` and so is already constructed; extra arguments go to the window as if
    // given on the command line.
    explicit VerifyWindow(QStringList arguments = {}) : form(program, std::move(arguments))
    {
        // Tests wait for this flag with QTRY_VERIFY before they touch the window, so nothing runs
        // against a window still starting up.
        QObject::connect(&form, &MainWindow::StartupFinished, [this] { started = true; });
        // Records every page index of the main notebook as it becomes current, cast straight to
        // WizardPage, so Visited can tell that a page was shown even when the run left it again
        // before the test looks.
        QObject::connect(Find<QStackedWidget>("Notebook1"), &QStackedWidget::currentChanged,
                         [this](int page) { pages.push_back(static_cast<WizardPage>(page)); });
        // The result models keep Qt's rules of a model through every change a run makes.
        for (QAbstractItemModel* model : {static_cast<QAbstractItemModel*>(View().ResultList()),
                                          static_cast<QAbstractItemModel*>(View().ResultTree())})
            new QAbstractItemModelTester(model, QAbstractItemModelTester::FailureReportingMode::QtTest, &form);
        // Shown so that visibility checks, window activation and key presses sent to the window
        // behave as for a person.
        form.show();
    }

    // findChild searches every descendant by object name and returns the first match, or null when
    // no widget has that name.
    template <typename Widget> Widget* Find(const char* name)
    {
        // The name is taken as Latin-1, which covers the plain ASCII object names used here.
        return form.findChild<Widget*>(QString::fromLatin1(name));
    }
    // Reads the label's current text; the label must exist under that name.
    QString Text(const char* label) { return Find<QLabel>(label)->text(); }
    // Found by type rather than by name, so this returns the first QtJobView below the window.
    QtJobView& View() { return *form.findChild<QtJobView*>(); }

    // The checksum file "s.sfv" with these lines, listed into the File Overview's tree.
    void Load(const std::string& lines)
    {
        // Kind and checksum file are set before the folder is listed; the listing covers the whole
        // temporary folder, with s.sfv and every data file written before this call.
        program.Run.Flags.Kind = JobKind::Verify;
        // Each line of `lines` is a file name, a space and the expected checksum; Write returns
        // the full path, which becomes the job's checksum file.
        program.Run.Checksums.ChecksumFileName = dir.Write("s.sfv", lines);
        ListDirectoryIntoTree(program, form.FilesTree(), dir.Path());
    }
    // Next on the verify options page runs the job inside the page change.
    void Verify()
    {
        // Jumps straight to the options page, skipping the pages a person would pass through
        // first.
        form.ShowPage(WizardPage::VerifyOptions);
        // The click returns only once the job has ended and the window has moved on, so callers
        // compare CurrentPage right after this.
        Find<QPushButton>("ButtonNext")->click();
    }
    // A verify of a right, a wrong and a missing file.
    void VerifyGoodBadAndGone()
    {
        // good.bin holds "hello\n", so it matches kCrcHello and passes.
        dir.Write("good.bin", "hello\n");
        // bad.bin holds "world\n", whose CRC differs from the one listed, so it fails.
        dir.Write("bad.bin", "world\n");
        // gone.bin is listed but never written, so it counts as missing: one passed, one failed,
        // one missing.
        Load("good.bin " + kCrcHello + "\nbad.bin " + kCrcHello + "\ngone.bin " + kCrcHello + "\n");
        Verify();
    }
    // Searches every page recorded since the window was built, in order of showing.
    bool Visited(WizardPage page) const { return std::find(pages.begin(), pages.end(), page) != pages.end(); }
    // Calls `react` once, the first time the page of the stack is shown.
    void OnFirstShow(const char* stack, int page, std::function<void()> react)
    {
        // The function sits behind a shared pointer so that every copy of the lambda Qt keeps sees
        // the same state; once it is cleared, later page changes return at once.
        auto pending = std::make_shared<std::function<void()>>(std::move(react));
        // The connection stays for the window's life; after the first call it only checks and
        // returns.
        QObject::connect(Find<QStackedWidget>(stack), &QStackedWidget::currentChanged, [pending, page](int shown) {
            // Any other page index, or a function already used, leaves the call alone.
            if (shown != page || !*pending) return;
            // Moved out and cleared before it runs, so a page change made inside `react` re-enters
            // this lambda, finds null and does not call it a second time.
            const std::function<void()> once = std::move(*pending);
            *pending = nullptr;
            once();
        });
    }
    // Back from Task Complete to the run's page, the window active so that its keys work.
    void BackToTheRunPage()
    {
        // From Task Complete, Back returns to the run's page.
        Find<QPushButton>("ButtonPrev")->click();
        // QCOMPARE and QVERIFY return from this helper only; the test then goes on, already marked
        // failed.
        QCOMPARE(form.CurrentPage(), WizardPage::Progress);
        // Activation is asked for and then waited on, because keys sent with QTest reach the
        // shortcuts only of an active window.
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
    }
    // The names the result list shows, top to bottom.
    QStringList ListedNames()
    {
        // Reads the view's own model rather than View().ResultList(), so the rows follow the shown
        // sort order and leave out what the outcome buttons hide.
        const QAbstractItemModel* shown = Find<QTreeView>("ListViewChecksum")->model();
        QStringList names;
        // Column 0 holds each row's name as shown.
        for (int row = 0; row < shown->rowCount(); ++row) names << shown->index(row, 0).data().toString();
        return names;
    }
    // Gives an empty string when the view has no current index.
    QString CurrentName(const char* view) { return Find<QTreeView>(view)->currentIndex().data().toString(); }
    // Clicks the button as soon as events are handled: while the job waits, or in a question's loop.
    static void ClickSoon(QPushButton* button) { QTimer::singleShot(0, button, &QPushButton::click); }

    // Members are built in declaration order, host, program, form, dir, each from the one before,
    // and destroyed in reverse, so the window goes before the program it uses.
    RecordingQtHost host;
    Program program{host};
    MainWindow form;
    // The folder for s.sfv and the data files; `dir / name` gives a full path as std::string.
    TempDir dir;
    // Set only by the StartupFinished signal.
    bool started = false;
    // Every notebook page shown since the window was built, oldest first, repeats kept.
    std::vector<WizardPage> pages;
};

// Takes the folders the window asks the desktop to open.
class OpenedFolders : public QObject {
    Q_OBJECT
public:
    // While this object lives, a file: URL that QDesktopServices::openUrl is given is passed to
    // Open instead of the desktop's file manager.
    OpenedFolders() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "Open"); }
    // Unregistered on destruction, so later tests reach the desktop again and no call goes to a
    // deleted object.
    ~OpenedFolders() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    // Local paths received, in order of arrival.
    QStringList Folders;
public slots:
    // The URL is stored as a local path so tests compare it with the folder's plain path.
    void Open(const QUrl& url) { Folders << url.toLocalFile(); }
};

} // namespace

// Each private slot runs as one test, with init before it.
class JobPagesTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls this before every test function.
    void init()
    {
        // The new temporary folder replaces the last one, whose folder is removed when its
        // QTemporaryDir is destroyed, so no settings written by one test reach the next.
        m_home = std::make_unique<QTemporaryDir>();
        UseConfigHome(*m_home);
    }

    // One run over a right, a wrong and a missing file must end on Task Complete with one of each
    // counted and nothing skipped, in error or left.
    void verifyEndsOnTheSummaryWithItsCounts()
    {
        VerifyWindow w;
        QTRY_VERIFY(w.started);
        w.VerifyGoodBadAndGone();

        QCOMPARE(w.form.CurrentPage(), WizardPage::Summary);
        QCOMPARE(w.Text("LabelSumaryPassed"), QStringLiteral("1"));
        QCOMPARE(w.Text("LabelSumaryFailed"), QStringLiteral("1"));
        QCOMPARE(w.Text("LabelSumaryMissingFiles"), QStringLiteral("1"));
        QCOMPARE(w.Text("LabelSumarySkiped"), QStringLiteral("0"));
        QCOMPARE(w.Text("LabelSumaryError"), QStringLiteral("0"));
        QCOMPARE(w.Text("LabelRemainingFiles"), QStringLiteral("Remaining Files : 0"));
        // Cancel stays disabled once the job is over.
        QVERIFY(!w.Find<QPushButton>("ButtonScanCancel")->isEnabled());

        // Row 0 is the folder; each entry shows its outcome's picture, checked ones their checksum.
        const ResultListModel& list = *w.View().ResultList();
        // Four rows: the folder's row plus good.bin, bad.bin and gone.bin, listed in checksum file
        // order.
        QCOMPARE(list.rowCount(), 4);
        // The three outcomes each show their own picture index, and the three indices differ.
        QCOMPARE(list.OutcomePicture(1), 14);
        QCOMPARE(list.OutcomePicture(2), 15);
        QCOMPARE(list.OutcomePicture(3), 8);
        // For good.bin the computed column holds the CRC read from the file.
        QCOMPARE(list.index(1, ResultListModel::Computed).data().toString(), QString::fromStdString(kCrcHello));
        // For bad.bin the expected column keeps the CRC listed in s.sfv, not the one read.
        QCOMPARE(list.index(2, ResultListModel::Expected).data().toString(), QString::fromStdString(kCrcHello));
        // Only the failed file is held as bad, by its full path as listed; the missing file is not
        // in this list.
        QCOMPARE(w.View().BadFiles(), std::vector<std::string>{w.dir / "bad.bin"});
    }

    // The progress page tells how fast the job reads and how long it still needs; a clock that
    // moves a second at each look makes every look a new figure.
    void progressShowsSpeedAndTimeLeft()
    {
        // Declared before the window so it outlives the clock lambda the run keeps; the lambda
        // adds a second in nanoseconds to it at every look.
        std::int64_t now = 0;
        VerifyWindow w;
        QTRY_VERIFY(w.started);
        QCOMPARE(w.Text("LabelSpeedCaption"), QStringLiteral("Speed :"));
        QCOMPARE(w.Text("LabelTimeLeftCaption"), QStringLiteral("Time left :"));
        // Before any run the speed label is empty.
        QVERIFY(w.Text("LabelSpeed").isEmpty());
        w.program.Run.Rate.UseClock([&now] { return now += 1'000'000'000; });
        // 300000 bytes gives the job enough to read for a measured speed to show.
        w.dir.Write("big.bin", std::string(300000, 'x'));
        w.dir.Write("good.bin", "hello\n");
        // Only good.bin's checksum comes from the real content; the test checks the speed and
        // time-left figures here, not the outcomes.
        w.Load("big.bin 00000000\ngood.bin " + kCrcHello + "\n");
        w.Verify();
        QCOMPARE(w.form.CurrentPage(), WizardPage::Summary);
        // The speed must be digits, at most one decimal, a space, an optional k, M or G and "B/s":
        // for example "293.0 kB/s" or "12 B/s" match.
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d+(\\.\\d)? [kMG]?B/s$")).match(w.Text("LabelSpeed")).hasMatch(),
                 qPrintable(w.Text("LabelSpeed")));
        // With nothing left to read the estimate shows zero minutes and seconds.
        QCOMPARE(w.Text("LabelTimeLeft"), QStringLiteral("0:00"));
    }

    // Task Complete offers the results as a report; JSON reads back with every entry's outcome.
    void theResultsAreSavedAsAReport()
    {
        VerifyWindow w;
        QTRY_VERIFY(w.started);
        w.VerifyGoodBadAndGone();
        QCOMPARE(w.form.CurrentPage(), WizardPage::Summary);
        // The button for a report shows on Task Complete after a verify.
        QVERIFY(w.Find<QPushButton>("ButtonSaveReport")->isVisible());

        const QString path = QString::fromStdString(w.dir / "run.json");
        // SaveReport returns no value on success and the error text otherwise.
        QCOMPARE(w.View().SaveReport(path), std::nullopt);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject report = QJsonDocument::fromJson(file.readAll()).object();
        // The first source is the checksum file the run verified, by full path.
        QCOMPARE(report["sources"].toArray().at(0).toString(), QString::fromStdString(w.dir / "s.sfv"));
        QCOMPARE(report["counts"].toObject()["failed"].toInt(), 1);
        // This run, with a failure and a missing file, reports exit code 1.
        QCOMPARE(report["exit_code"].toInt(), 1);
        QStringList outcomes;
        // Entries come back in the order the checksum file lists them.
        for (const QJsonValue entry : report["entries"].toArray()) {
            const QJsonObject row = entry.toObject();
            // Only file names are kept, so the comparison does not depend on the temporary
            // folder's path.
            outcomes << QFileInfo(row["path"].toString()).fileName() + " " + row["outcome"].toString();
        }
        QCOMPARE(outcomes, (QStringList{"good.bin ok", "bad.bin failed", "gone.bin missing"}));

        // The folder named does not exist, so the report cannot be written, whatever its format.
        const QString unwritable = QString::fromStdString(w.dir / "no-such-folder/run.csv");
        // The error text given back is the system's message for a missing folder.
        QCOMPARE(w.View().SaveReport(unwritable), std::optional<std::string>("No such file or directory"));
    }

    // The list and the tree copy what is selected, by Ctrl+C and by their pop-up menu, and open
    // the folder of an entry in the file manager.
    void theResultsAreCopiedAndTheirFolderOpened()
    {
        // Copy, pop-up menu and folder opening act on the run page's views, so the run ends and
        // the test goes back there first.
        VerifyWindow w;
        QTRY_VERIFY(w.started);
        w.VerifyGoodBadAndGone();
        w.BackToTheRunPage();
        QClipboard* clipboard = QGuiApplication::clipboard();
        const QString crcWorld = QStringLiteral("DD3861A8"); // of "world\n"
        const QString folder = QString::fromStdString(w.dir.Path());

        auto* list = w.Find<QTreeView>("ListViewChecksum");
        // Focus puts the copy key on the list rather than on another widget.
        list->setFocus();
        // Rows 1 and 2 are good.bin and bad.bin; row 0 is the folder, left unselected.
        list->selectionModel()->select(QItemSelection(list->model()->index(1, 0), list->model()->index(2, 0)),
                                       QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        // Sends the platform's copy shortcut to the list.
        QTest::keySequence(list, QKeySequence::Copy);
        // One line per selected row, with no line break after the last, so two rows give two
        // parts.
        const QStringList lines = clipboard->text().split('\n');
        QCOMPARE(lines.size(), 2);
        const QStringList good = lines[0].split('\t');
        const QStringList bad = lines[1].split('\t');
        // Every column of a row is copied, separated by tabs.
        QCOMPARE(good.size(), int(ResultListModel::ColumnCount));
        // Name, size as the list shows it and the two checksum columns; for good.bin both
        // checksums are the same.
        QCOMPARE((QStringList{good[0], good[1], good[4], good[5]}),
                 (QStringList{"good.bin", "6.0 Byte", QString::fromStdString(kCrcHello),
                              QString::fromStdString(kCrcHello)}));
        // bad.bin is copied under its renamed name, and its two checksum columns differ: the one
        // listed and the one of "world\n".
        QCOMPARE((QStringList{bad[0], bad[4], bad[5]}),
                 (QStringList{"bad.bin.BAD", QString::fromStdString(kCrcHello), crcWorld}));
        // Copy Checksum gives the checksum read from each selected file, one per line in row
        // order.
        w.Find<QAction>("PopUpMenuItemCopyChecksum")->trigger();
        QCOMPARE(clipboard->text(), QString::fromStdString(kCrcHello) + "\n" + crcWorld);
        w.Find<QAction>("PopUpMenuItemCopyPath")->trigger();
        // A file renamed as wrong is copied by its new name.
        QCOMPARE(clipboard->text(), folder + "/good.bin\n" + folder + "/bad.bin.BAD");
        // Installed before the action so that the opening reaches Open rather than the desktop.
        OpenedFolders opened;
        w.Find<QAction>("PopUpMenuItemOpenFolder")->trigger();
        // Both selected files sit in one folder, and that folder is opened exactly once.
        QCOMPARE(opened.Folders, QStringList{folder});

        // The tree copies the entries of the nodes selected.
        w.Find<QPushButton>("BitBtnViewTreeView")->click();
        // The tree view is shown by the button just clicked.
        auto* tree = w.Find<QTreeView>("TreeViewProgressChecking");
        tree->setFocus();
        // Node 3 of the result tree is gone.bin.
        tree->setCurrentIndex(w.View().ResultTree()->IndexOfNode(3));
        // The copy key on the tree copies the selected node's entry as one tab-separated line.
        QTest::keySequence(tree, QKeySequence::Copy);
        // The line starts with the entry's name and a tab; no line break follows, since one node
        // was selected.
        QVERIFY2(clipboard->text().startsWith("gone.bin\t"), qPrintable(clipboard->text()));
        QVERIFY(!clipboard->text().contains('\n'));
        // Copy Path in the tree gives the one entry's full path.
        w.Find<QAction>("PopUpMenuItemCopyPath")->trigger();
        QCOMPARE(clipboard->text(), folder + "/gone.bin");
    }

    // F8 and its button go to the next entry that is not OK in the view shown, round to the top.
    void theNextProblemIsSelected()
    {
        // F8 and the button act on the run page, which the test returns to after the run.
        VerifyWindow w;
        QTRY_VERIFY(w.started);
        w.VerifyGoodBadAndGone();
        w.BackToTheRunPage();
        auto* list = w.Find<QTreeView>("ListViewChecksum");
        // The walk starts from the folder row at the top.
        list->setCurrentIndex(list->model()->index(0, 0));
        QStringList visited;
        for (int press = 0; press < 3; ++press) {
            // F8 goes to the window, not to the list, so the shortcut belongs to the window.
            QTest::keyClick(&w.form, Qt::Key_F8);
            visited << w.CurrentName("ListViewChecksum");
        }
        // From the folder: bad.bin.BAD, then gone.bin, then round past the top, skipping the OK
        // good.bin, back to bad.bin.BAD.
        QCOMPARE(visited, (QStringList{"bad.bin.BAD", "gone.bin", "bad.bin.BAD"}));

        // Sorted, the list is walked in the order it shows.
        list->sortByColumn(ResultListModel::Name, Qt::DescendingOrder);
        // Sorted by name descending, good.bin comes first, then gone.bin, then bad.bin.BAD.
        list->setCurrentIndex(list->model()->index(0, 0));
        QCOMPARE(w.CurrentName("ListViewChecksum"), QStringLiteral("good.bin"));
        w.Find<QPushButton>("ButtonNextProblem")->click();
        // The next problem after good.bin is gone.bin, the row below it as shown, and not
        // bad.bin.BAD, which comes first in the model.
        QCOMPARE(w.CurrentName("ListViewChecksum"), QStringLiteral("gone.bin"));

        w.Find<QPushButton>("BitBtnViewTreeView")->click();
        auto* tree = w.Find<QTreeView>("TreeViewProgressChecking");
        // Node 0 is the tree's top; the next problems are found in the tree's order.
        tree->setCurrentIndex(w.View().ResultTree()->IndexOfNode(0));
        QTest::keyClick(&w.form, Qt::Key_F8);
        // Tree nodes may show more than the name, so only the end is compared.
        QVERIFY(w.CurrentName("TreeViewProgressChecking").endsWith("bad.bin.BAD"));
        w.Find<QPushButton>("ButtonNextProblem")->click();
        QVERIFY(w.CurrentName("TreeViewProgressChecking").endsWith("gone.bin"));
    }

    // "Show Problems" on Task Complete, offered only when some entry is not OK, opens the run's
    // list with only those entries; Next leads back to Task Complete, and the next task lists all.
    void showProblemsListsWhatIsNotOk()
    {
        // An all-right run first: the button is there on Task Complete but cannot be pressed.
        VerifyWindow w;
        QTRY_VERIFY(w.started);
        w.dir.Write("good.bin", "hello\n");
        w.Load("good.bin " + kCrcHello + "\n");
        w.Verify();
        QCOMPARE(w.form.CurrentPage(), WizardPage::Summary);
        auto* showProblems = w.Find<QPushButton>("ButtonShowProblems");
        QVERIFY(showProblems->isVisible());
        QVERIFY(!showProblems->isEnabled());

        // A second window in the same test shares this test's config home.
        VerifyWindow bad;
        QTRY_VERIFY(bad.started);
        // The tree is set as the chosen view, yet Show Problems still opens the list.
        bad.program.Config.Set<bool>(Setting::FileOverviewAsTree, true);
        bad.VerifyGoodBadAndGone();
        showProblems = bad.Find<QPushButton>("ButtonShowProblems");
        QVERIFY(showProblems->isEnabled());
        showProblems->click();
        QCOMPARE(bad.form.CurrentPage(), WizardPage::Progress);
        QCOMPARE(bad.Find<QStackedWidget>("NotebookViewMode")->currentIndex(), 0);
        // Only the failed and missing entries are listed; the folder row is hidden while a group
        // is off.
        QCOMPARE(bad.ListedNames(), (QStringList{"bad.bin.BAD", "gone.bin"}));
        // The first problem becomes current so the list opens on it.
        QCOMPARE(bad.CurrentName("ListViewChecksum"), QStringLiteral("bad.bin.BAD"));
        QVERIFY(!bad.Find<QToolButton>("ButtonShowCorrect")->isChecked());
        QVERIFY(bad.Find<QToolButton>("ButtonShowWrong")->isChecked());
        // Cancel stays disabled: the job is over and this page only shows its results.
        QVERIFY(!bad.Find<QPushButton>("ButtonScanCancel")->isEnabled());
        // The outcome buttons turn groups back on; with all on, the folder shows too.
        bad.Find<QToolButton>("ButtonShowCorrect")->click();
        // With every group on, the folder row returns at the top; mid(1) drops it, as its name is
        // the temporary path.
        QCOMPARE(bad.ListedNames().mid(1), (QStringList{"good.bin", "bad.bin.BAD", "gone.bin"}));
        bad.Find<QToolButton>("ButtonShowMissing")->click();
        // Turning Missing off hides gone.bin and, as not all groups are on, the folder row too.
        QCOMPARE(bad.ListedNames(), (QStringList{"good.bin", "bad.bin.BAD"}));

        auto* next = bad.Find<QPushButton>("ButtonNext");
        // Next is enabled here, although the page shows a finished run.
        QVERIFY(next->isEnabled());
        next->click();
        QCOMPARE(bad.form.CurrentPage(), WizardPage::Summary);
        // OK on Task Complete ends the task and returns to the start page.
        bad.Find<QPushButton>("ButtonTaskCompleteOk")->click();
        QCOMPARE(bad.form.CurrentPage(), WizardPage::Start);
        // The next task starts with every group shown again and Show Problems disabled.
        QVERIFY(bad.Find<QToolButton>("ButtonShowMissing")->isChecked());
        QVERIFY(!bad.Find<QPushButton>("ButtonShowProblems")->isEnabled());
    }

    // Cancel during a run asks only when ConfirmCancel is on; only Yes, or no question at all,
    // stops the job and skips Task Complete.
    void cancelAsksWhenSetUpAndOnlyYesStops()
    {
        // `answer` is the role of the button pressed in the question; `stops` tells whether the
        // job ends without Task Complete.
        struct Case {
            const char* name;
            bool confirm;
            QMessageBox::ButtonRole answer;
            bool stops;
        };
        const Case cases[] = {
            {"asked, No", true, QMessageBox::NoRole, false},
            {"asked, Yes", true, QMessageBox::YesRole, true},
            {"not asked", false, QMessageBox::YesRole, true},
        };
        // Each case gets its own window, folder and job.
        for (const Case& c : cases) {
            VerifyWindow w;
            QTRY_VERIFY(w.started);
            // Set in the program's config before the run so the cancel reads it.
            w.program.Config.Set<bool>(Setting::ConfirmCancel, c.confirm);
            w.dir.Write("good.bin", "hello\n");
            w.Load("good.bin " + kCrcHello + "\n");
            QStringList questions;
            // The handler is queued before the click, so when the click opens a modal question the
            // question's own event loop runs it; with no question the handler finds no modal box
            // and does nothing.
            w.OnFirstShow("Notebook1", static_cast<int>(WizardPage::Progress), [&] {
                QTimer::singleShot(0, &w.form, [&] {
                    // Null when no modal widget is open, or when it is not a QMessageBox.
                    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                    if (!box) return;
                    questions << box->windowTitle() + "|" + box->text();
                    for (QAbstractButton* button : box->buttons())
                        if (box->buttonRole(button) == c.answer) button->click();
                });
                w.Find<QPushButton>("ButtonScanCancel")->click();
            });
            w.Verify();

            const QStringList asked = {QStringLiteral("Confirm|Are you sure you want to cancel ?")};
            // A question is recorded only when confirming is on, and then with this title and
            // text.
            QVERIFY2(questions == (c.confirm ? asked : QStringList()), c.name);
            // A stopped job never shows Task Complete; a kept one ends there after reading
            // good.bin.
            QVERIFY2(w.Visited(WizardPage::Summary) == !c.stops, c.name);
            QVERIFY2(w.form.CurrentPage() == (c.stops ? WizardPage::Start : WizardPage::Summary), c.name);
        }
    }

    // Closing the window while a file is read: only a clear Yes stops the job, and then the window
    // closes once the job has stopped; a file named on the command line is closed without a question.
    void closingWhileAFileIsReadStopsTheJobFirst()
    {
        // CloseTheQuestion closes the question without pressing a button; NotAsked opens the
        // checksum file from the command line.
        enum class Answer { No, CloseTheQuestion, Yes, NotAsked };
        struct Case {
            const char* name;
            Answer answer;
        };
        // Only Yes and the command-line case stop the job.
        const Case cases[] = {{"No", Answer::No},
                              {"question closed", Answer::CloseTheQuestion},
                              {"Yes", Answer::Yes},
                              {"command line", Answer::NotAsked}};
        for (const Case& c : cases) {
            TempDir data;
            // Big enough to be still reading when the close comes, without taking disk space.
            std::filesystem::resize_file(data.Write("big.img", ""), 256 << 20);
            const std::string list = data.Write("big.sfv", "big.img 00000000\n");
            // In the command-line case the checksum file's path is the window's only argument, so
            // the window loads it itself.
            VerifyWindow w(c.answer == Answer::NotAsked ? QStringList{QString::fromStdString(list)} : QStringList{});
            QTRY_VERIFY(w.started);
            // With Ignore chosen for bad files, the test looks for at most the one close question.
            w.program.Config.Set<BadFileAction>(Setting::BadFileAction, BadFileAction::Ignore);
            // The other cases set up the job by hand, as Load does, but from the folder `data`.
            if (c.answer != Answer::NotAsked) {
                w.program.Run.Flags.Kind = JobKind::Verify;
                w.program.Run.Checksums.ChecksumFileName = list;
                ListDirectoryIntoTree(w.program, w.form.FilesTree(), data.Path());
            }
            QStringList questions;
            bool toolsMenuEnabledDuringTheJob = true;
            // A zero interval fires on every pass of the event loop, including passes made while
            // the job reads, until the first pass that finds the job reading.
            QTimer reading;
            reading.setInterval(0);
            QObject::connect(&reading, &QTimer::timeout, [&] {
                if (!w.program.Run.Flags.CheckingInProgress) return;
                reading.stop();
                // The Tools menu must be disabled while the job runs; the flag starts true so a
                // menu never checked fails.
                toolsMenuEnabledDuringTheJob = w.form.findChild<QAction*>("SubMenuItemTools")->isEnabled();
                // Queued before the close so it runs inside the question's event loop, if one
                // opens.
                QTimer::singleShot(0, &w.form, [&] {
                    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                    if (!box) return;
                    questions << box->windowTitle() + "|" + box->text();
                    if (c.answer == Answer::CloseTheQuestion) {
                        // Closing the question without a button must leave the job running.
                        box->close();
                        return;
                    }
                    const auto role = c.answer == Answer::Yes ? QMessageBox::YesRole : QMessageBox::NoRole;
                    for (QAbstractButton* button : box->buttons())
                        if (box->buttonRole(button) == role) button->click();
                });
                // Closes the window while the job is reading.
                w.form.close();
            });
            reading.start();
            // The command-line window moves to the options page by itself; the test waits for that
            // before starting the job.
            if (c.answer == Answer::NotAsked) QTRY_COMPARE(w.form.CurrentPage(), WizardPage::VerifyOptions);
            w.Verify();
            // Checked after Verify returns, from the value taken while the job ran.
            QVERIFY2(!toolsMenuEnabledDuringTheJob, c.name);

            const bool stops = c.answer == Answer::Yes || c.answer == Answer::NotAsked;
            const QStringList asked = {QStringLiteral("Confirm|Are you sure you want to terminate ?")};
            QVERIFY2(questions == (c.answer == Answer::NotAsked ? QStringList() : asked), c.name);
            QVERIFY2(w.Visited(WizardPage::Summary) == !stops, c.name);
            // In every case no job is running once Verify returns.
            QVERIFY2(!w.form.JobRunning(), c.name);
            // The window closes after the job, once events are handled again.
            QTest::qWait(20);
            // The window stays open only when the close was refused.
            QVERIFY2(w.form.isVisible() == !stops, c.name);
        }
    }

    // A file that cannot be read shows the error panel; Retry reads it again, Ignore counts it as
    // an I/O error, Cancel stops the job.
    void ioErrorPanelRetriesIgnoresOrCancels()
    {
        enum class Answer { Retry, Ignore, Cancel };
        struct Case {
            Answer answer;
            const char* button;
            // `end` is the page the window must finish on; Cancel ends on Start, so its counts are
            // null and never read.
            WizardPage end;
            const char* passed;
            const char* ioErrors;
        };
        const Case cases[] = {
            {Answer::Retry, "BitBtnIoErrorRetry", WizardPage::Summary, "2", "0"},
            {Answer::Ignore, "BitBtnIOErrorIgnore", WizardPage::Summary, "1", "1"},
            {Answer::Cancel, "BitBtnIOErrorCancel", WizardPage::Start, nullptr, nullptr},
        };
        for (const Case& c : cases) {
            VerifyWindow w;
            QTRY_VERIFY(w.started);
            // Reading a folder in place of the file fails.
            std::filesystem::create_directory(w.dir / "io.bin");
            w.dir.Write("good.bin", "hello\n");
            w.Load("io.bin " + kCrcHello + "\ngood.bin " + kCrcHello + "\n");
            QString shownName;
            // Reacts the first time the bottom notebook switches to the I/O error panel.
            w.OnFirstShow("NotebookTaskPageBottom", static_cast<int>(BottomPage::IOError), [&] {
                if (c.answer == Answer::Retry) {
                    // For Retry the folder becomes a file with the right content, so the retry
                    // passes and two files pass.
                    std::filesystem::remove(w.dir / "io.bin");
                    w.dir.Write("io.bin", "hello\n");
                }
                // The panel is filled right after it is shown.
                QTimer::singleShot(0, &w.form, [&] { shownName = w.Text("LabelIOErrorFilenameCaption"); });
                // The click is queued so it lands while the job waits on the panel.
                VerifyWindow::ClickSoon(w.Find<QPushButton>(c.button));
            });
            w.Verify();

            // The panel names the file by its name alone.
            QCOMPARE(shownName, QStringLiteral("io.bin"));
            QCOMPARE(w.form.CurrentPage(), c.end);
            // Cancel never reaches Task Complete; the remaining checks apply only to runs that end
            // there.
            if (c.end != WizardPage::Summary) {
                QVERIFY(!w.Visited(WizardPage::Summary));
                continue;
            }
            QCOMPARE(w.Text("LabelSumaryPassed"), QString::fromLatin1(c.passed));
            // Ignore counts one I/O error; Retry counts none.
            QCOMPARE(w.Text("LabelSumaryError"), QString::fromLatin1(c.ioErrors));
            // Ignore counts the file as done: nothing remains.
            QCOMPARE(w.Text("LabelRemainingFiles"), QStringLiteral("Remaining Files : 0"));
            // After the run the bottom notebook shows its buttons again, not the error panel.
            QCOMPARE(w.Find<QStackedWidget>("NotebookTaskPageBottom")->currentIndex(),
                     static_cast<int>(BottomPage::Buttons));
        }
    }

    // The page's first line tells success only when every entry is right; otherwise it names what
    // went wrong. A file renamed to ".BAD" is listed under its new name.
    void summaryNamesWhatWentWrongAndTheRenamedFile()
    {
        // Runs once with every file right and once with one wrong and one missing.
        for (const bool wrong : {false, true}) {
            VerifyWindow w;
            QTRY_VERIFY(w.started);
            // Rename makes a wrong file get the ".BAD" ending on disk.
            w.program.Config.Set<BadFileAction>(Setting::BadFileAction, BadFileAction::Rename);
            w.dir.Write("good.bin", "hello\n");
            w.dir.Write("bad.bin", wrong ? "world\n" : "hello\n");
            w.Load("good.bin " + kCrcHello + "\nbad.bin " + kCrcHello + "\n" +
                   (wrong ? "gone.bin " + kCrcHello + "\n" : std::string()));
            w.Verify();

            QCOMPARE(w.form.CurrentPage(), WizardPage::Summary);
            const QString firstLine = wrong ? QStringLiteral("1 file failed, 1 file missing.")
                                            : QStringLiteral("The task completed successfully.");
            // The second line, with its two spaces, is the same in both cases.
            QCOMPARE(w.Text("LabelPage10_Note"), firstLine + "\nBelow you'll  find a statistic of the task.");
            const QString listed = wrong ? QStringLiteral("bad.bin.BAD") : QStringLiteral("bad.bin");
            // The file on disk is renamed only when its checksum was wrong.
            QCOMPARE(std::filesystem::exists(w.dir / "bad.bin.BAD"), wrong);
            // Row 2 of the list is bad.bin, under whichever name it has at the end.
            QCOMPARE(w.View().ResultList()->index(2, ResultListModel::Name).data().toString(), listed);
            // Node 2 of the tree is the same file; its text ends with that name.
            QVERIFY(w.View().ResultTree()->IndexOfNode(2).data().toString().endsWith(listed));
        }
    }

    // A quick verify tells the files it took from the record apart from those it read.
    void quickVerifyListsWhatItTookFromTheRecord()
    {
        VerifyWindow w;
        QTRY_VERIFY(w.started);
        const std::string good = w.dir.Write("good.bin", "hello\n");
        w.dir.Write("read.bin", "hello\n");
        // The time is set before stat, so the record below is made from the file's final state.
        QVERIFY(SetModifiedTime(good, kLongAgo));
        struct stat facts {};
        // stat returns 0 on success; `facts` then holds the size and times the record is built
        // from.
        QCOMPARE(::stat(good.c_str(), &facts), 0);
        // A record in .checkinfo for good.bin that matches the file as it is now; read.bin has
        // none.
        w.dir.Write(".checkinfo", "[Files]\ngood.bin=" + VerifiedValue(FileStateOf(facts)) + "\n");
        // Quick verify trusts a matching record instead of reading the file.
        w.program.Run.Flags.QuickVerifyMode = true;
        w.Load("good.bin " + kCrcHello + "\nread.bin " + kCrcHello + "\n");
        w.Verify();

        QCOMPARE(w.form.CurrentPage(), WizardPage::Summary);
        const ResultListModel& list = *w.View().ResultList();
        // Both files pass and show the same picture.
        QCOMPARE(list.OutcomePicture(1), 14);
        QCOMPARE(list.OutcomePicture(2), 14);
        // good.bin is not read: its computed column says it was checked before.
        QCOMPARE(list.index(1, ResultListModel::Computed).data().toString(), QStringLiteral("(checked before)"));
        // read.bin has no record, so it is read and its CRC shown.
        QCOMPARE(list.index(2, ResultListModel::Computed).data().toString(), QString::fromStdString(kCrcHello));
    }

    // With ConfirmDelete, a failed file is deleted only when the delete panel is answered Yes.
    void badFileIsDeletedOnlyAfterYes()
    {
        for (const bool yes : {true, false}) {
            VerifyWindow w;
            QTRY_VERIFY(w.started);
            w.program.Config.Set<BadFileAction>(Setting::BadFileAction, BadFileAction::ConfirmDelete);
            const std::string bad = w.dir.Write("bad.bin", "world\n");
            w.Load("bad.bin " + kCrcHello + "\n");
            QString question;
            // Reacts the first time the bottom notebook switches to the delete question.
            w.OnFirstShow("NotebookTaskPageBottom", static_cast<int>(BottomPage::ConfirmDelete), [&] {
                // The texts are read after the panel is filled, from a queued call.
                QTimer::singleShot(0, &w.form, [&] {
                    question = w.Find<QGroupBox>("GroupBoxConfirmDelete")->title() + "|" +
                               w.Text("StaticTextConfirmDeleteMessage") + "|" + w.Text("LabelDeleteFileName");
                });
                VerifyWindow::ClickSoon(w.Find<QPushButton>(yes ? "BitBtnDeleteFileYes" : "BitBtnDeleteFileNo"));
            });
            w.Verify();

            // Title, message and the file's name alone, joined with "|".
            QCOMPARE(question, QStringLiteral("Confirm file delete|Are you sure you want to delete the following "
                                              "file ?|bad.bin"));
            QCOMPARE(w.form.CurrentPage(), WizardPage::Summary);
            // Either answer counts the file as failed.
            QCOMPARE(w.Text("LabelSumaryFailed"), QStringLiteral("1"));
            // The file remains only when No was pressed.
            QCOMPARE(std::filesystem::exists(bad), !yes);
        }
    }

    // The same window serves both kinds of job in turn.
    void runButtonsFollowTheTask()
    {
        VerifyWindow w;
        QTRY_VERIFY(w.started);
        for (const bool verify : {true, false}) {
            w.program.Run.Flags.Kind = verify ? JobKind::Verify : JobKind::Create;
            // The run page is shown with no job running.
            w.form.ShowPage(WizardPage::Progress);
            // Cancel is shown and enabled for either kind of job.
            QVERIFY(!w.Find<QPushButton>("ButtonScanCancel")->isHidden());
            QVERIFY(w.Find<QPushButton>("ButtonScanCancel")->isEnabled());
            // Skip File is shown only for a verify.
            QCOMPARE(w.Find<QPushButton>("ButtonSkipFile")->isHidden(), !verify);
        }
    }

    // The chosen view is written to the config and read each time the run page is shown.
    void viewSwitchIsRemembered()
    {
        VerifyWindow w;
        QTRY_VERIFY(w.started);
        auto* views = w.Find<QStackedWidget>("NotebookViewMode");
        w.form.ShowPage(WizardPage::Progress);
        QCOMPARE(views->currentIndex(), 0);
        w.Find<QPushButton>("BitBtnViewTreeView")->click();
        QCOMPARE(views->currentIndex(), 1);
        // Clicking the tree button stores the choice at once.
        QCOMPARE(w.program.Config.Get<bool>(Setting::FileOverviewAsTree), true);

        // The next run, in this window or the next, starts with the view chosen last.
        VerifyWindow next;
        QTRY_VERIFY(next.started);
        next.form.ShowPage(WizardPage::Progress);
        QCOMPARE(next.Find<QStackedWidget>("NotebookViewMode")->currentIndex(), 1);
        // Choosing the list here stores false in the shared config.
        next.Find<QPushButton>("BitBtnViewListview")->click();
        QCOMPARE(next.Find<QStackedWidget>("NotebookViewMode")->currentIndex(), 0);
        w.form.ShowPage(WizardPage::Start);
        // Showing the run page again in the first window picks up the list view chosen in the
        // second.
        w.form.ShowPage(WizardPage::Progress);
        QCOMPARE(views->currentIndex(), 0);
    }

    // Missing files are kept by folder and written out as text.
    void missingFilesListIsSavedIndentedWithCrLf()
    {
        VerifyWindow w;
        QTRY_VERIFY(w.started);
        // Each call adds one folder with the names missing in it.
        w.View().AddMissingFiles("/data/a/", {"x.bin", "y.iso"});
        w.View().AddMissingFiles("/data/b/", {"z.txt"});
        const std::string path = w.dir / "missing.txt";
        // Returns true when the file was written.
        QVERIFY(w.View().SaveMissingFilesList(QString::fromStdString(path)));
        // Each folder on a line of its own, its names below it after a tab, in the order added;
        // every line, the last included, ends with CR LF.
        QCOMPARE(ReadFileText(path), std::string("/data/a/\r\n\tx.bin\r\n\ty.iso\r\n/data/b/\r\n\tz.txt\r\n"));
    }

private:
    // Holds the current test's config home; init replaces it before each test.
    std::unique_ptr<QTemporaryDir> m_home;
};

// Creates the application object and runs every private slot of JobPagesTest as a test, with init
// before each.
QTEST_MAIN(JobPagesTest)
#include "tst_jobpages.moc"
