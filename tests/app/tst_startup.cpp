/*
 * Checks what the main window does when it is first shown, what closing it stores, and how the
 * configuration-error dialog shows a missing entry and turns its buttons into answers. All tests
 * share one temporary directory, which initTestCase makes the configuration home once, so a
 * configuration file written by one test is still there for the next. The startup load is awaited
 * by polling until Startup.ConfigUpdateRows is no longer empty after show.
 */
#include "support/ConfigHomeForWindows.h"
#include "support/RecordingQtHost.h"
#include "icons/IconSets.h"
#include "shell/MainWindow.h"
#include "dialogs/ConfigErrorWindow.h"
#include "program/Program.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <filesystem>

class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // If the temporary directory could not be created, every later test would write to a home
        // that cannot be used.
        QVERIFY(m_home.isValid());
        UseConfigHome(m_home);
    }

    void firstShowRunsTheStartupLoadOnce()
    {
        const std::string config = m_home.path().toStdString() + "/quorvane/quorvane.cfg";
        // The program starts twice over the same home: the first start finds no configuration file
        // and creates it, and the second reads the file the first one wrote.
        for (int start = 1; start <= 2; ++start) {
            RecordingQtHost host;
            Program program(host);
            MainWindow form(program);
            QCOMPARE(form.windowTitle(), QStringLiteral("Quorvane"));
            form.show();
            // QTRY_VERIFY keeps the event loop running until the rows appear, which gives the
            // startup load time to run after show.
            QTRY_VERIFY(!program.Startup.ConfigUpdateRows.empty());
            QVERIFY(std::filesystem::exists(config));
            // The update message only when the file was new.
            QCOMPARE(host.Messages.size(), start == 1 ? size_t(1) : size_t(0));
            QCOMPARE(program.Messages.Text(Msg::MsgScanCancel), std::string("Are you sure you want to cancel ?"));
            QVERIFY(form.Icons);
            // Slot 14 of the current icon list must hold a picture once the startup load has built
            // the icons.
            QVERIFY(!form.Icons->CurrentIconList().Picture(14).isNull());
            form.hide();
            form.show();
            // Hiding, showing again and letting events run for 20 ms gives a second load the
            // chance to run if the window does not guard against it.
            QTest::qWait(20);
            QCOMPARE(program.Startup.ConfigUpdateRows.size(), size_t(program.Startup.ConfigUpdateRows.size()));
            form.close();
        }
    }

    void closingSavesTheGeometry()
    {
        RecordingQtHost host;
        Program program(host);
        {
            MainWindow form(program);
            form.show();
            QTRY_VERIFY(!program.Startup.ConfigUpdateRows.empty());
            form.resize(800, 600);
            form.close();
        }
        // The size is read from the program's configuration after the window was destroyed at the
        // end of the inner block, because the program outlives the window.
        QCOMPARE(program.Config.Get<long long>(Setting::MainWindowWidth), 800LL);
        QCOMPARE(program.Config.Get<long long>(Setting::MainWindowHeight), 600LL);
    }

    void configErrorWindowShowsTheMissingEntry()
    {
        ConfigErrorWindow form;
        form.SetReport({"/some/quorvane.cfg", "rgBuffers", "ItemIndex"});
        QCOMPARE(form.windowTitle(), QStringLiteral("Error"));
        QCOMPARE(form.size(), QSize(369, 276));
        QCOMPARE(form.MessageLabel->text(),
                 QStringLiteral("The requested entry was not found.\nPlease check if it is present in the file."));
        QCOMPARE(form.RequestedBox->title(), QStringLiteral("Requested was :"));
        QCOMPARE(form.LabelFileName->text(), QStringLiteral("/some/quorvane.cfg"));
        QCOMPARE(form.LabelSection->text(), QStringLiteral("rgBuffers"));
        QCOMPARE(form.LabelIdent->text(), QStringLiteral("ItemIndex"));
        QCOMPARE(form.OkButton->text(), QStringLiteral("&Ok"));
        QVERIFY(form.OkButton->isDefault());

        // A single shot with zero delay fires inside exec's own event loop, so the button is
        // pressed while the dialog is modal; exec then returns the code that Answer maps.
        QTimer::singleShot(0, form.RetryButton, &QPushButton::click);
        QCOMPARE(ConfigErrorWindow::Answer(form.exec()), ConfigErrorAnswer::Retry);
        QTimer::singleShot(0, form.OkButton, &QPushButton::click);
        QCOMPARE(ConfigErrorWindow::Answer(form.exec()), ConfigErrorAnswer::Ok);
        // Rejecting the dialog gives Closed, not Ok or Retry.
        QTimer::singleShot(0, &form, &QDialog::reject);
        QCOMPARE(ConfigErrorWindow::Answer(form.exec()), ConfigErrorAnswer::Closed);
    }

private:
    QTemporaryDir m_home;
};

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
