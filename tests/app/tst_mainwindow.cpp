#include "FileOverview.h"
#include "MainWindow.h"
#include "program/Program.h"
#include "support/ConfigHomeForWindows.h"
#include "support/RecordingQtHost.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

#include <fstream>

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        UseConfigHome(m_home);
    }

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

    void routerPagesSendOnToThePageOfTheTask()
    {
        QFETCH(int, entered);
        QFETCH(bool, verifyTask);
        QFETCH(int, shown);
        RecordingQtHost host;
        Program program(host);
        MainWindow window(program);
        window.show();
        QTRY_VERIFY(window.Icons);
        window.findChild<QRadioButton*>(verifyTask ? "RadioGroupSelectTask_Item0" : "RadioGroupSelectTask_Item1")
            ->setChecked(true);
        window.findChild<QStackedWidget*>("Notebook1")->setCurrentIndex(entered);
        QCOMPARE(static_cast<int>(window.CurrentPage()), shown);
    }

    // The verify road by keyboard alone: the buttons' mnemonics lead from page to page.
    void theVerifyRoadWalksByKeyboard()
    {
        QTemporaryDir data;
        const QString folder = data.path();
        std::ofstream(QString(folder + "/a.txt").toStdString()) << "hello\n";
        std::ofstream(QString(folder + "/a.sfv").toStdString()) << "a.txt 363A3020\n";
        RecordingQtHost host;
        Program program(host);
        MainWindow window(program);
        window.show();
        QTRY_VERIFY(window.Icons);
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // A mnemonic clicks its button a moment later, as a person sees it pressed.
        const auto press = [&window](Qt::Key key, WizardPage then) {
            QTest::keyClick(&window, key, Qt::AltModifier);
            return QTest::qWaitFor([&] { return window.CurrentPage() == then; });
        };

        QVERIFY(press(Qt::Key_N, WizardPage::FileOverview));
        QVERIFY(!window.findChild<QPushButton*>("ButtonNext")->isEnabled());
        window.Overview()->LoadChecksumFileForVerify(folder + "/a.sfv");
        QVERIFY(press(Qt::Key_N, WizardPage::VerifyOptions));
        QVERIFY(press(Qt::Key_P, WizardPage::FileOverview));
        QVERIFY(press(Qt::Key_N, WizardPage::VerifyOptions));
        QVERIFY(press(Qt::Key_N, WizardPage::Summary));
        QCOMPARE(program.Run.Counters.Good, 1);
        QVERIFY(press(Qt::Key_O, WizardPage::Start));
    }

    void theWindowKeepsItsMinimumSizeAndComesBackWhereItWas()
    {
        RecordingQtHost host;
        Program program(host);
        {
            MainWindow window(program);
            window.show();
            QTRY_VERIFY(window.Icons);
            window.resize(300, 200);
            QCOMPARE(window.size(), QSize(757, 583));
            window.setGeometry(40, 50, 820, 640);
            window.close();
        }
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
        QTest::newRow("-Debug") << QStringList{"-Debug"} << true;
        QTest::newRow("-Debug before anything else") << QStringList{"-Debug", "-x"} << true;
    }

    void theDebugMenuShowsOnlyWhenAskedFor()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, shown);
        RecordingQtHost host;
        Program program(host);
        MainWindow window(program, arguments);
        window.show();
        QTRY_VERIFY(window.Icons);
        QCOMPARE(window.findChild<QMenu*>("MenuItemDebug")->menuAction()->isVisible(), shown);
    }

private:
    QTemporaryDir m_home;
};

QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
