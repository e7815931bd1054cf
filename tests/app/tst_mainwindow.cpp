/*
 * Each test builds a Program over a RecordingQtHost and a MainWindow over that Program, drives the
 * window through its named child widgets, and checks where the wizard lands with CurrentPage.
 * Every test waits for window.Icons to be set after show before it touches any widget. The page
 * stack Notebook1 is often moved directly with setCurrentIndex to act as one step of the walk, and
 * the window's handling of that change decides which page is actually shown. One temporary folder
 * serves as the config home for the whole case, so what one window stores can be read by a later
 * window in the same run.
 */
#include "overview/FileOverview.h"
#include "shell/MainWindow.h"
#include "program/Program.h"
#include "support/ConfigHomeForWindows.h"
#include "support/RecordingQtHost.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

#include <fstream>

// Qt Test runs each private slot as a test, and each _data slot supplies the rows that QFETCH
// reads in the test of the same name.
class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Checked first, so a folder that could not be created stops the case before any window is
        // built.
        QVERIFY(m_home.isValid());
        // Done once for the case rather than once per test, so a later window reads what an
        // earlier one left, as the geometry test expects.
        UseConfigHome(m_home);
    }

    // Each row sets a raw stack index with one start-page task chosen, and gives the index the
    // window should end on; for example, entering 1 shows 4 with the verify task but stays on 1
    // with the create task.
    void routerPagesSendOnToThePageOfTheTask_data()
    {
        QTest::addColumn<int>("entered");
        QTest::addColumn<bool>("verifyTask");
        QTest::addColumn<int>("shown");
        QTest::newRow("verify skips the layout choice") << 1 << true << 4;
        QTest::newRow("create shows the layout choice") << 1 << false << 1;
        QTest::newRow("back from the overview, verify") << 3 << true << 0;
        QTest::newRow("back from the overview, create") << 3 << false << 1;
        QTest::newRow("verify skips the file name") << 5 << true << 26;
        QTest::newRow("after the overview, verify") << 2 << true << 26;
        QTest::newRow("back to the start") << 14 << true << 0;
        QTest::newRow("back from the tools' create page") << 18 << true << 16;
        QTest::newRow("back from the tools' create page (next)") << 21 << true << 16;
        QTest::newRow("back from the timer menu") << 29 << true << 16;
        QTest::newRow("back from the verify options") << 25 << true << 4;
    }

    // The task button is checked before the stack moves, because the same entered index leads to
    // different pages depending on the chosen task.
    void routerPagesSendOnToThePageOfTheTask()
    {
        QFETCH(int, entered);
        QFETCH(bool, verifyTask);
        QFETCH(int, shown);
        RecordingQtHost host;
        Program program(host);
        MainWindow window(program);
        window.show();
        // QTRY_VERIFY polls until Icons is non-null; the widgets are looked up only after that.
        QTRY_VERIFY(window.Icons);
        // Item0 is the verify choice and Item1 the create choice, as the row names show.
        window.findChild<QRadioButton*>(verifyTask ? "RadioGroupSelectTask_Item0" : "RadioGroupSelectTask_Item1")
            ->setChecked(true);
        // Setting the index emits currentChanged, and the window may move on at once, so the page
        // shown can differ from the one entered.
        window.findChild<QStackedWidget*>("Notebook1")->setCurrentIndex(entered);
        // CurrentPage returns a WizardPage, so it is cast to compare against the row's raw index.
        QCOMPARE(static_cast<int>(window.CurrentPage()), shown);
    }

    // The verify road by keyboard alone: the buttons' mnemonics lead from page to page.
    void theVerifyRoadWalksByKeyboard()
    {
        // The folder holds one file and a checksum list naming it, which the run below must count
        // as good.
        QTemporaryDir data;
        const QString folder = data.path();
        // Each ofstream is a temporary, so the file is written and closed at the end of the
        // statement, before the window reads it.
        std::ofstream(QString(folder + "/a.txt").toStdString()) << "hello\n";
        std::ofstream(QString(folder + "/a.sfv").toStdString()) << "a.txt 363A3020\n";
        RecordingQtHost host;
        Program program(host);
        MainWindow window(program);
        window.show();
        QTRY_VERIFY(window.Icons);
        window.activateWindow();
        // Alt key clicks reach the buttons' mnemonics only in the active window, so the test waits
        // for activation first.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // A mnemonic clicks its button a moment later, as a person sees it pressed.
        const auto press = [&window](Qt::Key key, WizardPage then) {
            QTest::keyClick(&window, key, Qt::AltModifier);
            // qWaitFor returns false if the page is not reached within its default timeout, which
            // makes the calling QVERIFY fail.
            return QTest::qWaitFor([&] { return window.CurrentPage() == then; });
        };

        QVERIFY(press(Qt::Key_N, WizardPage::FileOverview));
        // Nothing is loaded yet, so Next stays disabled on the overview.
        QVERIFY(!window.findChild<QPushButton*>("ButtonNext")->isEnabled());
        // The checksum list is loaded directly instead of through a file dialog; after this, Next
        // leads on.
        window.Overview()->LoadChecksumFileForVerify(folder + "/a.sfv");
        QVERIFY(press(Qt::Key_N, WizardPage::VerifyOptions));
        // The trip back and forth keeps the loaded list: the run that follows still finds the one
        // good file.
        QVERIFY(press(Qt::Key_P, WizardPage::FileOverview));
        QVERIFY(press(Qt::Key_N, WizardPage::VerifyOptions));
        // Next on the options page runs the verify, and the summary shows once the run has
        // finished.
        QVERIFY(press(Qt::Key_N, WizardPage::Summary));
        QCOMPARE(program.Run.Counters.Good, 1);
        // Alt+O on the summary leads back to the start page.
        QVERIFY(press(Qt::Key_O, WizardPage::Start));
    }

    // Reached from the start page through the menu, every Tools page that has a page before it
    // leads back to it.
    void previousLeadsBackFromTheToolsPages_data()
    {
        QTest::addColumn<QList<int>>("walked"); // after the Tools menu page
        QTest::addColumn<int>("back");
        const auto page = [](WizardPage p) { return static_cast<int>(p); };
        // Every walk begins at the selection page, because each Tools page beyond the menu is
        // reached through it.
        const int selection = page(WizardPage::MultiSelection);
        // With nothing walked, Previous leads from the Tools menu itself back to the start page.
        QTest::newRow("the Tools menu") << QList<int>{} << page(WizardPage::Start);
        QTest::newRow("the selection") << QList<int>{selection} << page(WizardPage::ToolsMenu);
        QTest::newRow("the create options") << QList<int>{selection, page(WizardPage::MultiCreate)} << selection;
        QTest::newRow("the verify options") << QList<int>{selection, page(WizardPage::VerifyOptions)} << selection;
        QTest::newRow("the timer page") << QList<int>{selection, page(WizardPage::TimerMenu)} << selection;
    }

    void previousLeadsBackFromTheToolsPages()
    {
        QFETCH(QList<int>, walked);
        QFETCH(int, back);
        RecordingQtHost host;
        Program program(host);
        MainWindow window(program);
        window.show();
        QTRY_VERIFY(window.Icons);
        QCOMPARE(window.CurrentPage(), WizardPage::Start);
        // Triggering the menu action goes straight to the Tools menu page without pressing Next.
        window.findChild<QAction*>("SubMenuItemTools")->trigger();
        QCOMPARE(window.CurrentPage(), WizardPage::ToolsMenu);
        // The indices are set in turn as if Next had led there; Previous is tried on the last one.
        for (const int page : walked) window.findChild<QStackedWidget*>("Notebook1")->setCurrentIndex(page);
        auto* previous = window.findChild<QPushButton*>("ButtonPrev");
        // Previous must be both shown and enabled, otherwise click would do nothing and the
        // comparison would only report where the stack stayed.
        QVERIFY(previous->isVisible());
        QVERIFY(previous->isEnabled());
        previous->click();
        QCOMPARE(static_cast<int>(window.CurrentPage()), back);
    }

    // Until folders are chosen, Next stays off on the selection page, and a run asked for over
    // the empty selection never starts: no summary, back on the selection page.
    void anEmptySelectionStartsNoTask_data()
    {
        // The index of the Tools task button to check, named by the row.
        QTest::addColumn<int>("task");
        QTest::addColumn<int>("runPage"); // the page that starts the task's run
        QTest::newRow("verify") << 0 << static_cast<int>(WizardPage::StartVerify);
        QTest::newRow("create") << 1 << static_cast<int>(WizardPage::StartMultiRun);
        QTest::newRow("missing files") << 3 << static_cast<int>(WizardPage::AfterMultiSelection);
    }

    void anEmptySelectionStartsNoTask()
    {
        QFETCH(int, task);
        QFETCH(int, runPage);
        RecordingQtHost host;
        Program program(host);
        MainWindow window(program);
        window.show();
        QTRY_VERIFY(window.Icons);
        auto* notebook = window.findChild<QStackedWidget*>("Notebook1");
        QList<int> shown;
        // Every index the stack moves to is recorded, so a run page shown even for a moment is
        // caught.
        connect(notebook, &QStackedWidget::currentChanged, [&shown](int page) { shown << page; });
        window.findChild<QAction*>("SubMenuItemTools")->trigger();
        window.findChild<QRadioButton*>(QStringLiteral("RadioGroupMultiSelectTask_Item%1").arg(task))->setChecked(true);
        auto* next = window.findChild<QPushButton*>("ButtonNext");
        // On the Tools menu Next is on; it goes off only on the empty selection page.
        QVERIFY(next->isEnabled());
        next->click();
        QCOMPARE(window.CurrentPage(), WizardPage::MultiSelection);
        QVERIFY(!next->isEnabled());

        // As if the way to the run had been walked anyway.
        notebook->setCurrentIndex(runPage);
        // The window refuses the run page and stays on the selection, with Next still off.
        QCOMPARE(window.CurrentPage(), WizardPage::MultiSelection);
        QVERIFY(!next->isEnabled());
        QVERIFY(!shown.contains(static_cast<int>(WizardPage::Summary)));
        QVERIFY(!shown.contains(static_cast<int>(WizardPage::MissingFiles)));
        QVERIFY(!shown.contains(static_cast<int>(WizardPage::Progress)));
    }

    // A visit to the timer page makes no later task a timer task: leaving it by Previous or for
    // the Tools menu, a verify of one folder renames its wrong file as a verify does and Ok
    // leads back to the start.
    void leavingTheTimerPageEndsTheTimerTask_data()
    {
        QTest::addColumn<bool>("byPrevious"); // or by the Tools menu
        QTest::newRow("Previous") << true;
        QTest::newRow("the Tools menu") << false;
    }

    void leavingTheTimerPageEndsTheTimerTask()
    {
        QFETCH(bool, byPrevious);
        QTemporaryDir data;
        const QString folder = data.path();
        // The content does not match what the checksum list expects, so the verify must find the
        // file bad.
        std::ofstream(QString(folder + "/a.txt").toStdString()) << "changed\n";
        std::ofstream(QString(folder + "/a.sfv").toStdString()) << "a.txt 363A3020\n";
        RecordingQtHost host;
        Program program(host);
        MainWindow window(program);
        window.show();
        QTRY_VERIFY(window.Icons);
        auto* notebook = window.findChild<QStackedWidget*>("Notebook1");
        auto* next = window.findChild<QPushButton*>("ButtonNext");
        auto* previous = window.findChild<QPushButton*>("ButtonPrev");
        auto* tools = window.findChild<QAction*>("SubMenuItemTools");

        tools->trigger();
        // Item2 is the task whose walk past the selection reaches the timer page, as the
        // comparison below checks.
        window.findChild<QRadioButton*>("RadioGroupMultiSelectTask_Item2")->setChecked(true);
        next->click();
        // Moving past the selection lands on the timer page for this task and sets the timer flag.
        notebook->setCurrentIndex(static_cast<int>(WizardPage::AfterMultiSelection));
        QCOMPARE(window.CurrentPage(), WizardPage::TimerMenu);
        QVERIFY(program.Run.Flags.TimerMenuActive);
        if (byPrevious) {
            previous->click();
            QCOMPARE(window.CurrentPage(), WizardPage::MultiSelection);
        } else {
            tools->trigger();
            QCOMPARE(window.CurrentPage(), WizardPage::ToolsMenu);
        }
        // Either way out clears the flag before any new task is chosen.
        QVERIFY(!program.Run.Flags.TimerMenuActive);
        // Each step checks that Previous is enabled, so a dead end fails the test instead of
        // looping forever.
        while (window.CurrentPage() != WizardPage::Start) {
            QVERIFY(previous->isEnabled());
            previous->click();
        }

        // The verify that follows must behave as a plain verify does.
        window.findChild<QRadioButton*>("RadioGroupSelectTask_Item0")->setChecked(true);
        next->click();
        QCOMPARE(window.CurrentPage(), WizardPage::FileOverview);
        window.Overview()->LoadChecksumFileForVerify(folder + "/a.sfv");
        next->click();
        QCOMPARE(window.CurrentPage(), WizardPage::VerifyOptions);
        next->click();
        QCOMPARE(window.CurrentPage(), WizardPage::Summary);
        QCOMPARE(program.Run.Counters.Bad, 1);
        // The bad file is renamed with a .BAD suffix, so only the renamed file remains.
        QVERIFY(!QFile::exists(folder + "/a.txt"));
        QVERIFY(QFile::exists(folder + "/a.txt.BAD"));
        // Ok on the summary returns to the start page.
        window.findChild<QPushButton*>("ButtonTaskCompleteOk")->click();
        QCOMPARE(window.CurrentPage(), WizardPage::Start);
    }

    void theWindowKeepsItsMinimumSizeAndComesBackWhereItWas()
    {
        RecordingQtHost host;
        Program program(host);
        {
            MainWindow window(program);
            window.show();
            QTRY_VERIFY(window.Icons);
            // A resize below the minimum is held at the minimum, which is 757 by 583 here.
            window.resize(300, 200);
            QCOMPARE(window.size(), QSize(757, 583));
            window.setGeometry(40, 50, 820, 640);
            window.close();
        }
        // A new window over the same Program and config home comes back at the size it was closed
        // with.
        MainWindow again(program);
        again.show();
        QTRY_VERIFY(again.Icons);
        QCOMPARE(again.size(), QSize(820, 640));
    }

    void theDebugMenuShowsOnlyWhenAskedFor_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("shown");
        QTest::newRow("no arguments") << QStringList{} << false;
        // Only -Debug shows the menu, and a later argument does not hide it again.
        QTest::newRow("-Debug") << QStringList{"-Debug"} << true;
        QTest::newRow("-Debug before anything else") << QStringList{"-Debug", "-x"} << true;
    }

    void theDebugMenuShowsOnlyWhenAskedFor()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, shown);
        RecordingQtHost host;
        Program program(host);
        // The window takes its arguments as a list, so the test needs no real command line.
        MainWindow window(program, arguments);
        window.show();
        QTRY_VERIFY(window.Icons);
        // A menu in the menu bar is shown or hidden through its menuAction, so that action's
        // visibility is what is checked.
        QCOMPARE(window.findChild<QMenu*>("MenuItemDebug")->menuAction()->isVisible(), shown);
    }

private:
    // It lives as long as the test object, so the config home stays in place for every test;
    // QTemporaryDir removes the folder when it is destroyed.
    QTemporaryDir m_home;
};

// QTEST_MAIN supplies a main that creates a QApplication, which the widgets need.
QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
