#include "support/ConfigHomeForWindows.h"
#include "support/ToolsWindow.h"
#include "timer/VerifyTimer.h"
#include "wizard/pages/TimerMenuPage.h"

#include <QAbstractItemModel>
#include <QDialog>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <filesystem>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// What a line of the timer's log says, by its start.
QString Kind(const QString& line)
{
    for (const char* start :
         {"Timer activated : ", "Timer DE-activated (Pause)", "Executing timer event ...",
          "Timer verification task complete", "Timer verification canceled by user", "Timer event postponed"})
        if (line.startsWith(QLatin1String(start))) return QString::fromLatin1(start).section(' ', 0, 2);
    return QStringLiteral("other: ") + line;
}

const QString kActivated = QStringLiteral("Timer activated :");
const QString kPaused = QStringLiteral("Timer DE-activated (Pause)");
const QString kExecuting = QStringLiteral("Executing timer event");
const QString kComplete = QStringLiteral("Timer verification task");
const QString kCancelled = QStringLiteral("Timer verification canceled");
const QString kPostponed = QStringLiteral("Timer event postponed");

// The Tools window on the timer page over both trees, its seconds lasting 20 ms, so that the
// shortest interval (10) ticks every 200 ms.
struct TimerWindow : ToolsWindow {
    TimerWindow()
    {
        Timer()->SetSecondLength(std::chrono::milliseconds(20));
        program.Config.Set<bool>(Setting::ConfirmCancel, false);
    }

    VerifyTimer* Timer() { return form.findChild<VerifyTimer*>(QStringLiteral("VerifyTimer")); }
    TimerMenuPage* Page30() { return Find<TimerMenuPage>("TimerMenuPage"); }
    bool OpenTimerPage()
    {
        if (!GoToSelection(2)) return false;
        Add("one");
        Add("two");
        Click("ButtonNext");
        Find<QSpinBox>("SpinEditTimerInterval")->setValue(10);
        return Page() == WizardPage::TimerMenu;
    }
    QStringList Log() { return Page30()->LogText().split('\n', Qt::SkipEmptyParts); }
    // The kinds of the log's lines, in order.
    QStringList Kinds()
    {
        QStringList kinds;
        for (const QString& line : Log())
            if (!line.startsWith(QLatin1String("** Error"))) kinds << Kind(line);
        return kinds;
    }
    int Ended() { return static_cast<int>(Kinds().count(kComplete) + Kinds().count(kCancelled)); }
    bool Enabled(const char* name) { return Find<QWidget>(name)->isEnabled(); }
};

} // namespace

class TimerTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        m_home = std::make_unique<QTemporaryDir>();
        UseConfigHome(*m_home);
    }

    // Start logs the activation, stores the interval and locks the way back; each tick verifies
    // the trees scanned afresh between its pause and completion lines, and the next interval
    // counts from the end of the run. A file changed between two runs is found by the second.
    void twoCyclesVerifyTheTreesAfreshAndLogInOrder()
    {
        TimerWindow w;
        w.program.Config.Set<bool>(Setting::QuickVerify, false);
        QVERIFY(w.OpenTimerPage());
        // The option follows the verify setting.
        QVERIFY(w.Find<QRadioButton>("GroupBoxTimerVerifyOption_Item1")->isChecked());
        QVERIFY(w.Log().isEmpty());
        w.Find<QSpinBox>("SpinEditTimerInterval")->setValue(11);
        w.Click("BitBtnStartTimer");
        QCOMPARE(w.Kinds(), QStringList{kActivated});
        QCOMPARE(w.program.Config.Get<long long>(Setting::TimerInterval), 11);
        QVERIFY(!w.Enabled("BitBtnStartTimer"));
        QVERIFY(w.Enabled("BitBtnStopTimer"));
        QVERIFY(!w.Enabled("ButtonPrev"));

        QTRY_COMPARE(w.Ended(), 1);
        QCOMPARE(w.Page(), WizardPage::TimerMenu);
        QCOMPARE(w.Text("LabelSumaryPassed"), QStringLiteral("4"));
        w.files.Write("one/b.txt", "b");
        w.files.Write("two/e.txt", "a");
        w.files.Write("two/two.sfv", "d.txt " + kCrcA + "\r\ne.txt " + kCrcA + "\r\n");
        QTRY_COMPARE(w.Ended(), 2);
        QCOMPARE(w.Text("LabelSumaryPassed"), QStringLiteral("4"));
        QCOMPARE(w.Text("LabelSumaryFailed"), QStringLiteral("1"));
        w.Click("BitBtnStopTimer");
        QCOMPARE(w.Kinds(), (QStringList{kActivated, kPaused, kExecuting, kComplete, kActivated, kPaused, kExecuting,
                                         kComplete, kActivated, kPaused}));
        QVERIFY(w.Enabled("BitBtnStartTimer"));
        QVERIFY(w.Enabled("ButtonPrev"));
        QTest::qWait(400);
        QCOMPARE(w.Ended(), 2);
    }

    // While the timer runs, the last run's results and counts can be looked at: View Statistic
    // starts the interval anew, and each Ok leads back to the timer page.
    void resultsAndStatisticShowTheLastRunWhileTheTimerRuns()
    {
        TimerWindow w;
        w.files.Write("one/b.txt", "b");
        QVERIFY(w.OpenTimerPage());
        w.Click("BitBtnStartTimer");
        QTRY_COMPARE(w.Ended(), 1);
        const int lines = static_cast<int>(w.Kinds().size());

        w.Click("BitBtnTimerViewStatistic");
        QCOMPARE(w.Page(), WizardPage::Summary);
        QCOMPARE(w.Kinds().mid(lines), (QStringList{kPaused, kActivated}));
        QCOMPARE(w.Text("LabelSumaryFailed"), QStringLiteral("1"));
        QVERIFY(!w.Enabled("ButtonPrev"));
        w.Click("ButtonTaskCompleteOk");
        QCOMPARE(w.Page(), WizardPage::TimerMenu);

        w.Click("BitBtnViewMultiResults");
        QCOMPARE(w.Page(), WizardPage::TimerResults);
        QVERIFY(w.Find<QPushButton>("ButtonNext")->isHidden());
        const QAbstractItemModel* shown = w.Find<QTreeView>("TimerTreeViewTimerProgressInfo")->model();
        QVERIFY(!shown
                     ->match(shown->index(0, 0), Qt::DisplayRole, QStringLiteral("b.txt"), 1,
                             Qt::MatchRecursive | Qt::MatchContains)
                     .isEmpty());
        w.Click("BitBtnTimerViewOk");
        QCOMPARE(w.Page(), WizardPage::TimerMenu);
        QVERIFY(!w.Find<QPushButton>("ButtonNext")->isHidden());
        QVERIFY(w.Timer()->Started());
        w.Click("BitBtnStopTimer");
    }

    // Nobody watches a timed run: a file that cannot be read is counted as an I/O error without
    // the panel, a folder that cannot be entered is passed by, both are logged, and the run goes
    // on to its end.
    void anUnattendedRunNeverWaitsOnAPerson()
    {
        TimerWindow w;
        // Reading a folder in place of the file fails.
        fs::remove(w.files / "one/a.txt");
        fs::create_directory(w.files / "one/a.txt");
        QVERIFY(w.OpenTimerPage());
        const bool canLock = ::geteuid() != 0;
        if (canLock) ::chmod((w.files / "two").c_str(), 0);
        w.Click("BitBtnStartTimer");
        QTRY_COMPARE(w.Ended(), 1);
        if (canLock) ::chmod((w.files / "two").c_str(), 0755);
        w.Click("BitBtnStopTimer");

        QCOMPARE(w.Page(), WizardPage::TimerMenu);
        QVERIFY(w.Kinds().contains(kComplete));
        QCOMPARE(w.Text("LabelSumaryError"), QStringLiteral("1"));
        // The locked tree's file is not reached.
        QCOMPARE(w.Text("LabelSumaryPassed"), canLock ? QStringLiteral("2") : QStringLiteral("3"));
        QVERIFY2(w.host.Errors.empty(), w.host.Errors.empty() ? "" : w.host.Errors.front().c_str());
        QCOMPARE(w.Log().filter(QStringLiteral("a.txt")).size(), 1);
        if (canLock) QVERIFY(!w.Log().filter(QRegularExpression(QStringLiteral("^\\*\\* Error.*two"))).isEmpty());
    }

    // Cancel on the run page ends that run only: the timer page logs it and the next tick comes.
    // During the run the Tools menu item is off.
    void cancelEndsTheRunAndTheTimerGoesOn()
    {
        TimerWindow w;
        QVERIFY(w.OpenTimerPage());
        bool toolsOffDuringTheRun = false;
        auto* notebook = w.Find<QStackedWidget>("Notebook1");
        auto pending = std::make_shared<bool>(true);
        QObject::connect(notebook, &QStackedWidget::currentChanged, [&w, pending, &toolsOffDuringTheRun](int shown) {
            if (shown != static_cast<int>(WizardPage::Progress) || !*pending) return;
            *pending = false;
            toolsOffDuringTheRun = !w.Find<QAction>("SubMenuItemTools")->isEnabled();
            w.Click("ButtonScanCancel");
        });
        w.Click("BitBtnStartTimer");
        QTRY_COMPARE(w.Ended(), 2);
        w.Click("BitBtnStopTimer");
        QVERIFY(toolsOffDuringTheRun);
        QCOMPARE(w.Kinds().mid(0, 6), (QStringList{kActivated, kPaused, kExecuting, kCancelled, kActivated, kPaused}));
        QVERIFY(w.Kinds().contains(kComplete));
        QCOMPARE(w.Page(), WizardPage::TimerMenu);
    }

    // A tick that comes while a modal window is open waits for it to close, with a line.
    void aTickWaitsForAModalWindow()
    {
        TimerWindow w;
        QVERIFY(w.OpenTimerPage());
        w.Click("BitBtnStartTimer");
        QStringList whileOpen;
        QDialog modal(&w.form);
        QTimer::singleShot(600, &modal, [&] {
            whileOpen = w.Kinds();
            modal.accept();
        });
        modal.exec();
        QCOMPARE(whileOpen, (QStringList{kActivated, kPostponed}));
        QTRY_COMPARE(w.Ended(), 1);
        w.Click("BitBtnStopTimer");
    }

    // Leaving the timer task stops the timer: no tick follows, and the next task is no timer task.
    void leavingTheTaskStopsTheTimer()
    {
        TimerWindow w;
        QVERIFY(w.OpenTimerPage());
        w.Click("BitBtnStartTimer");
        QTRY_COMPARE(w.Ended(), 1);
        w.Find<QAction>("SubMenuItemTools")->trigger();
        QCOMPARE(w.Page(), WizardPage::ToolsMenu);
        QVERIFY(!w.Timer()->Started());
        QVERIFY(!w.program.Run.Flags.TimerMenuActive);
        QTest::qWait(500);
        QCOMPARE(w.Page(), WizardPage::ToolsMenu);
        QCOMPARE(w.Ended(), 1);
    }

private:
    std::unique_ptr<QTemporaryDir> m_home;
};

QTEST_MAIN(TimerTest)
#include "tst_timer.moc"
