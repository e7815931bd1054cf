/*
 * Drives the program's Qt windows in-process with Qt Test: the message log window, the error
 * dialog, the internal error notice, the permission problems window and the debug table model.
 * Each test gets a fresh temporary configuration folder from init, builds a RecordingQtHost and
 * often a ConfigStore on it, then shows, fills or closes a window and checks its widgets, its
 * answer or the settings it stored. Modal dialogs are answered by a zero-delay QTimer whose
 * callback runs inside the dialog's own event loop, because exec and ShowBugNotice block until the
 * dialog closes.
 */
#include "support/RecordingQtHost.h"
#include "dialogs/InternalErrorDialog.h"
#include "dialogs/JobEntryTableModel.h"
#include "dialogs/ErrorDialog.h"
#include "dialogs/MessageLogWindow.h"
#include "dialogs/PermissionProblemsWindow.h"
#include "program/Program.h"
#include "settings/ConfigStore.h"
#include "settings/Language.h"

#include <QAbstractItemModelTester>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <fstream>

namespace {

// Writes the bytes unchanged in binary mode, replacing any earlier content; the temporary stream
// is destroyed at the end of the statement, so the file is closed and complete when the function
// returns and a reader that follows sees all of it.
void WriteFile(const QString& path, const std::string& content)
{
    std::ofstream(path.toStdString(), std::ios::binary) << content;
}

} // namespace

// Qt Test runs each private slot as a test and calls init before every one; a slot ending in _data
// supplies the rows for the slot of the same name.
class WindowsTest : public QObject {
    Q_OBJECT
private slots:
    // Resetting the pointer deletes the previous test's folder, so no settings written by one test
    // reach the next; XDG_CONFIG_HOME is pointed at the new folder, where this file places
    // quorvane/quorvane.cfg.
    void init()
    {
        m_home = std::make_unique<QTemporaryDir>();
        qputenv("XDG_CONFIG_HOME", m_home->path().toUtf8());
        QDir(m_home->path()).mkpath("quorvane");
        // Seeds the configuration with a single [Form] entry, so every test starts from a file
        // that exists and holds no window or language settings.
        WriteFile(m_home->path() + "/quorvane/quorvane.cfg", "[Form]\nWidth=756\n");
    }

    void logWindowKeepsItsGeometry()
    {
        RecordingQtHost host;
        ConfigStore config(host);
        {
            // The inner scope destroys this first window before the settings are read, so the
            // second window below can only get its size from the configuration.
            MessageLogWindow log(config);
            log.show();
            // Without saved geometry the tabs stay visible, even outside debug mode.
            QVERIFY(log.Tabs->tabBar()->isVisible());
            log.resize(520, 310);
            log.move(40, 50);
            log.close();
        }
        // Closing the window stored the size set above, 520 by 310, as two separate settings.
        QCOMPARE(config.Get<long long>(Setting::LogWindowWidth), 520LL);
        QCOMPARE(config.Get<long long>(Setting::LogWindowHeight), 310LL);
        // Index 1 is chosen before show, yet after showing the log page must be current and the
        // tab bar hidden now that saved geometry exists.
        MessageLogWindow again(config);
        again.Tabs->setCurrentIndex(1);
        again.show();
        QCOMPARE(again.size(), QSize(520, 310));
        QVERIFY(!again.Tabs->tabBar()->isVisible());
        QCOMPARE(again.Tabs->currentWidget(), again.LogPage);
    }

    void logWindowShowsLinesAndSplitsLineBreaks()
    {
        RecordingQtHost host;
        ConfigStore config(host);
        MessageLogWindow log(config);
        // The embedded \r\n is split into two lines; Text joins all lines with \n and adds none
        // after the last, which gives the three-line string below.
        log.AppendLine("Current File : /a\r\nFile is missing");
        log.AppendLine("*** BAD File ***");
        QCOMPARE(log.Text(), QStringLiteral("Current File : /a\nFile is missing\n*** BAD File ***"));
        log.Clear();
        QVERIFY(log.Text().isEmpty());
    }

    // Each row names one way of closing the window; the test below reads it as the how column.
    void logWindowClosesLikeAWindow_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Close button") << "button";
        QTest::newRow("Escape in the log") << "escape log";
        QTest::newRow("Escape on the button") << "escape button";
    }

    void logWindowClosesLikeAWindow()
    {
        QFETCH(QString, how);
        RecordingQtHost host;
        ConfigStore config(host);
        MessageLogWindow log(config);
        log.show();
        QVERIFY(log.isVisible());
        QCOMPARE(log.ButtonClose->text(), QStringLiteral("&Close"));
        // Escape is tried both on the log text and on the button, and in each case the window must
        // be hidden and its width stored.
        if (how == QStringLiteral("button")) log.ButtonClose->click();
        else if (how == QStringLiteral("escape log")) QTest::keyClick(log.LogText, Qt::Key_Escape);
        else QTest::keyClick(log.ButtonClose, Qt::Key_Escape);
        QVERIFY(!log.isVisible());
        // Closed as a window closes: its geometry is kept.
        QCOMPARE(config.Get<long long>(Setting::LogWindowWidth), static_cast<long long>(log.width()));
    }

    void errorDialogAnswersAndTakesLanguageTexts()
    {
        RecordingQtHost host;
        ConfigStore config(host);
        // One dialog serves every exec below; Fill is called again later to change its texts.
        ErrorDialog dialog;
        const ErrorDialogRequest request{"Could not delete the following file : ", "a.bin", "/data/",
                                         "Code : 13 (Permission denied)"};
        // With a null language the label takes the request's first text and the Abort button stays
        // hidden.
        dialog.Fill(request, nullptr);
        QCOMPARE(dialog.LabelErrorText->text(), QStringLiteral("Could not delete the following file : "));
        QVERIFY(dialog.AbortButton->isHidden());
        // exec blocks in its own event loop, so the click is queued with a zero timeout and fires
        // once that loop runs; Answer turns exec's result into an ErrorDialogAnswer.
        QTimer::singleShot(0, dialog.RetryButton, &QPushButton::click);
        QCOMPARE(ErrorDialog::Answer(dialog.exec()), ErrorDialogAnswer::Retry);
        QTimer::singleShot(0, dialog.CancelButton, &QPushButton::click);
        QCOMPARE(ErrorDialog::Answer(dialog.exec()), ErrorDialogAnswer::Cancel);
        // Closing the window is Cancel too.
        QTimer::singleShot(0, &dialog, &QDialog::reject);
        QCOMPARE(ErrorDialog::Answer(dialog.exec()), ErrorDialogAnswer::Cancel);

        const QString nls = m_home->path() + "/l.nls";
        WriteFile(
            nls,
            "[Info]\nVersion=2.2\n[ErrorDlg]\nCaption=Fehler\nMessage=Geht nicht\n[Controls]\nBtnRetry=&Nochmal\n"
            "ErrorBtnRetryHint=h1\nBtnCancel=&Abbrechen\nErrorBtnCancelHint=h2\nBtnAbort=A&bbruch\nErrorBtnAbortHint=h3\n");
        // The configuration is rewritten to name this language file before the Language below is
        // built and opened, so OpenLanguageFile finds it.
        WriteFile(m_home->path() + "/quorvane/quorvane.cfg",
                  "[Language-Setup]\nItemIndex=2\nFilename=" + nls.toStdString() + "\n");
        Language language(config);
        language.OpenLanguageFile();
        QVERIFY(language.LanguageLoaded);
        // Filled again with the loaded language, the title, label, button text and tooltip come
        // from the file instead of the request.
        dialog.Fill(request, &language);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Fehler"));
        QCOMPARE(dialog.LabelErrorText->text(), QStringLiteral("Geht nicht"));
        QCOMPARE(dialog.RetryButton->text(), QStringLiteral("&Nochmal"));
        QCOMPARE(dialog.CancelButton->toolTip(), QStringLiteral("h2"));
    }

    void bugNoticeKeepsEarlierLines()
    {
        RecordingQtHost host;
        // ShowBugNotice blocks until its dialog closes, so the answer is queued first: the
        // callback finds the visible InternalErrorDialog among the top-level widgets and rejects
        // it, which the host reports as Closed.
        QTimer::singleShot(0, [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* form = qobject_cast<InternalErrorDialog*>(w); form && form->isVisible()) form->reject();
        });
        QCOMPARE(host.ShowBugNotice({"Fehlernummer : 3"}), BugNoticeAnswer::Closed);
        // The second notice must show the first call's line above its own, so the same host keeps
        // earlier lines between calls; clicking OK gives Ok.
        QTimer::singleShot(0, [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* form = qobject_cast<InternalErrorDialog*>(w); form && form->isVisible()) {
                    QCOMPARE(form->NoticeText->toPlainText(), QStringLiteral("Fehlernummer : 3\nFehlernummer : 19"));
                    form->OkButton->click();
                }
        });
        QCOMPARE(host.ShowBugNotice({"Fehlernummer : 19"}), BugNoticeAnswer::Ok);
    }

    void permissionWindowListsOneRowPerProblem()
    {
        RecordingQtHost host;
        Program program(host);
        JobTree tree;
        // The folder's entry sets only IsFolder and Name, leaving Readable and Writable as
        // JobEntry starts them, while the file below is marked readable and writable.
        auto locked = std::make_unique<JobEntry>();
        locked->IsFolder = true;
        locked->Name = "/data/locked";
        // Append returns the new node's index, used as the parent of the file; NoParent makes the
        // folder a root node.
        const std::size_t folder = tree.Append(JobTree::NoParent, "locked", std::move(locked));
        auto fine = std::make_unique<JobEntry>();
        fine->Name = "a.bin";
        fine->Readable = fine->Writable = true;
        tree.Append(folder, "a.bin", std::move(fine));
        program.Run.Flags.Kind = JobKind::Create;

        PermissionProblemsWindow form(program);
        // SourceTree is set before show, as the rows are built when the window is shown.
        form.SourceTree = &tree;
        form.show();
        QCOMPARE(form.windowTitle(), QStringLiteral("Directory Permissions"));
        // Each of the three expected rows carries one problem text in column 1, and the first
        // row's column 0 holds the folder entry's Name.
        QCOMPARE(form.ProblemList->topLevelItemCount(), 3);
        QCOMPARE(form.ProblemList->topLevelItem(0)->text(0), QStringLiteral("/data/locked"));
        QCOMPARE(form.ProblemList->topLevelItem(0)->text(1), QStringLiteral("Not writeable"));
        QCOMPARE(form.ProblemList->topLevelItem(1)->text(1), QStringLiteral("Not readable"));
        QCOMPARE(form.ProblemList->topLevelItem(2)->text(1), QStringLiteral("Not accessable"));
        form.hide();
        form.show(); // a second showing does not add rows twice
        QCOMPARE(form.ProblemList->topLevelItemCount(), 3);
    }

    void debugTableHasARowPerNodeOfTheTreeShown()
    {
        JobEntryTableModel table;
        // The tester checks the model's invariants whenever it changes and reports a broken one as
        // a failure of the running test through QtTest.
        QAbstractItemModelTester tester(&table, QAbstractItemModelTester::FailureReportingMode::QtTest);
        JobTree tree;
        auto file = std::make_unique<JobEntry>();
        file->Name = "a.txt";
        file->ExpectedChecksum = "0123ABCD";
        // The folder node has no record (nullptr) yet still gets row 0; the file is row 1, with
        // its name in column 1 and its expected checksum in column 3.
        const std::size_t folder = tree.Append(JobTree::NoParent, "/data", nullptr);
        tree.Append(folder, "a.txt", std::move(file));
        table.Show(tree);
        QCOMPARE(table.rowCount(), 2);
        QCOMPARE(table.data(table.index(1, 1), Qt::DisplayRole).toString(), QStringLiteral("a.txt"));
        QCOMPARE(table.data(table.index(1, 3), Qt::DisplayRole).toString(), QStringLiteral("0123ABCD"));
        // A node without a record shows as an empty one.
        QCOMPARE(table.data(table.index(0, 1), Qt::DisplayRole).toString(), QString());
        // Showing an empty tree leaves none of the rows of the tree shown before.
        table.Show(JobTree{});
        QCOMPARE(table.rowCount(), 0);
    }

private:
    // Owns the per-test configuration folder; init replaces it, deleting the folder of the test
    // before.
    std::unique_ptr<QTemporaryDir> m_home;
};

// QTEST_MAIN makes the application object and runs the slots; the moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(WindowsTest)
#include "tst_windows.moc"
