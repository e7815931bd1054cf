#include "support/AnswerModal.h"
#include "support/ChildProcess.h"
#include "support/CliRun.h"
#include "support/ConfigHomeForWindows.h"
#include "support/RecordingQtHost.h"
#include "support/TempDir.h"
#include "support/ToolsWindow.h"
#include "dialogs/PermissionProblemsWindow.h"
#include "run/JobTreeModel.h"
#include "dialogs/MessageLogWindow.h"
#include "shell/MainWindow.h"
#include "wizard/WizardPages.h"
#include "program/Program.h"
#include "scanning/SkipListStore.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>

#include <filesystem>
#include <functional>
#include <memory>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Whether the command line's verify takes the checksum file: its exit code.
int CliVerify(const std::string& file)
{
    return RunCli(fs::path(file).parent_path().string(), "verify '" + file + "'").ExitCode;
}

} // namespace

class ToolsPagesTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        m_home = std::make_unique<QTemporaryDir>();
        UseConfigHome(*m_home);
    }

    // Add's chooser opens where Add last chose, also in another window that reads the place from
    // the configuration file.
    void addOpensWhereItLastChose()
    {
        const auto first = std::make_unique<ToolsWindow>();
        QVERIFY(first->GoToSelection(0));
        const QString chosen = Q(first->files / "one/sub");
        AnswerModal([&chosen](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog);
            dialog->selectFile(chosen);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        first->Click("ButtonAddTreeViewEntry");
        QCOMPARE(first->Count(), QStringLiteral("1 File"));
        first->form.close();

        ToolsWindow again;
        QVERIFY(again.GoToSelection(0));
        QString opened;
        CancelNextChooser(opened);
        again.Click("ButtonAddTreeViewEntry");
        QCOMPARE(opened, chosen);
        QCOMPARE(again.Count(), QStringLiteral("0 Files"));
    }

    // Add lists a folder's tree through the folder chooser; Next waits for it. A folder already
    // chosen, or one inside a chosen tree, is not listed twice; a wider tree takes their place.
    void addListsATreeOnceWithItsCount()
    {
        ToolsWindow w;
        QVERIFY(w.GoToSelection(0));
        QVERIFY(!w.NextEnabled());
        QCOMPARE(w.Count(), QStringLiteral("0 Files"));
        AnswerModal([&w](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Select Directory"));
            dialog->selectFile(Q(w.files / "one/sub"));
            QMetaObject::invokeMethod(dialog, "accept");
        });
        w.Click("ButtonAddTreeViewEntry");
        QCOMPARE(w.Count(), QStringLiteral("1 File"));
        QVERIFY(w.NextEnabled());

        w.Add("one/sub/");
        QCOMPARE(w.host.Infos.size(), 1u);
        QVERIFY(Q(w.host.Infos.back()).startsWith(QStringLiteral("This directory is already part of the selection :")));
        QCOMPARE(w.Count(), QStringLiteral("1 File"));

        w.Add("one");
        QCOMPARE(w.Selection()->RootFolders(), QStringList{Q(fs::canonical(w.files / "one").string())});
        QCOMPARE(w.Count(), QStringLiteral("3 Files"));
        w.Add("two");
        QCOMPARE(w.Count(), QStringLiteral("4 Files"));
        QCOMPARE(w.Selection()->RootFolders().size(), 2);
        QCOMPARE(w.host.Infos.size(), 1u);
    }

    // Stop ends the scan at once; what was found so far stays, and the page is usable again.
    void stopEndsTheScanKeepingWhatWasFound()
    {
        ToolsWindow w;
        for (int i = 0; i < 200; ++i) w.files.Write("many/f" + std::to_string(i) + ".txt", "a");
        QVERIFY(w.GoToSelection(1));
        bool scanningShown = false;
        bool navigationOff = false;
        QTimer::singleShot(0, [&w, &scanningShown, &navigationOff] {
            scanningShown = w.BottomPage() == 1 && w.Text("LabelDirProgress") == "Scanning ... Please wait ...";
            navigationOff = !w.NextEnabled() && !w.Find<QPushButton>("ButtonPrev")->isEnabled();
            w.Click("TreeScanStopBtn");
        });
        w.Add("many");
        QVERIFY(scanningShown);
        QVERIFY(navigationOff);
        const int found = w.Count().section(QLatin1Char(' '), 0, 0).toInt();
        QVERIFY2(found < 200, qPrintable(w.Count()));
        QCOMPARE(w.BottomPage(), 0);
        QVERIFY(!w.program.Run.Flags.CancelRequested);
        QVERIFY(w.Find<QPushButton>("ButtonPrev")->isEnabled());
        QCOMPARE(w.NextEnabled(), found > 0);
    }

    // A verify over every folder's checksum files: the wrong file renamed, the missing one
    // counted; Ok leads back to the Tools menu. Quick or full, the outcome is the same the first time.
    void verifyRunsOverEveryTree_data()
    {
        QTest::addColumn<bool>("quick");
        QTest::newRow("full") << false;
        QTest::newRow("quick") << true;
    }

    void verifyRunsOverEveryTree()
    {
        QFETCH(bool, quick);
        ToolsWindow w;
        w.program.Config.Set<BadFileAction>(Setting::BadFileAction, BadFileAction::Rename);
        w.files.Write("one/b.txt", "b");
        fs::remove(w.files / "two/d.txt");
        QVERIFY(w.GoToSelection(0));
        w.Add("one");
        w.Add("two");
        QCOMPARE(w.Count(), QStringLiteral("4 Files"));
        w.Click("ButtonNext");
        QCOMPARE(w.Page(), WizardPage::VerifyOptions);
        w.Click(quick ? "RadioGroupVerifyOption_Item0" : "RadioGroupVerifyOption_Item1");
        w.Click("ButtonNext");
        QCOMPARE(w.Page(), WizardPage::Summary);
        QCOMPARE(w.program.Run.Counters.Good, 2);
        QCOMPARE(w.program.Run.Counters.Bad, 1);
        QCOMPARE(w.program.Run.Counters.MissingFiles, 1);
        QVERIFY(fs::exists(w.files / "one/b.txt.BAD"));
        w.Click("ButtonTaskCompleteOk");
        QCOMPARE(w.Page(), WizardPage::ToolsMenu);
    }

    // Previous from the options returns to the selection as it was.
    void previousKeepsTheSelection_data()
    {
        QTest::addColumn<int>("task");
        QTest::addColumn<int>("options");
        QTest::newRow("verify") << 0 << static_cast<int>(WizardPage::VerifyOptions);
        QTest::newRow("create") << 1 << static_cast<int>(WizardPage::MultiCreate);
    }

    void previousKeepsTheSelection()
    {
        QFETCH(int, task);
        QFETCH(int, options);
        ToolsWindow w;
        QVERIFY(w.GoToSelection(task));
        w.Add("one");
        const QStringList nodes = w.Nodes();
        w.Click("ButtonNext");
        QCOMPARE(static_cast<int>(w.Page()), options);
        w.Click("ButtonPrev");
        QCOMPARE(w.Page(), WizardPage::MultiSelection);
        QCOMPARE(w.Nodes(), nodes);
        QVERIFY(w.NextEnabled());
    }

    // Each naming and overwrite choice writes files that the command line's verify takes; an
    // old file of the name is replaced, after the question when it is asked.
    void createWritesWhatTheChoicesSay_data()
    {
        QTest::addColumn<int>("naming");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<QStringList>("written");
        QTest::newRow("first file, overwrite") << 0 << false << QStringList{"one/a.sfv", "one/sub/c.sfv", "two/d.sfv"};
        QTest::newRow("folder name, overwrite")
            << 1 << false << QStringList{"one/one.sfv", "one/sub/sub.sfv", "two/two.sfv"};
        QTest::newRow("folder name, confirm")
            << 1 << true << QStringList{"one/one.sfv", "one/sub/sub.sfv", "two/two.sfv"};
        QTest::newRow("custom, overwrite")
            << 2 << false << QStringList{"one/list.sfv", "one/sub/list.sfv", "two/list.sfv"};
    }

    void createWritesWhatTheChoicesSay()
    {
        QFETCH(int, naming);
        QFETCH(bool, confirm);
        QFETCH(QStringList, written);
        ToolsWindow w;
        w.program.Config.Set<bool>(Setting::SortFileLists, true);
        QVERIFY(w.GoToSelection(1));
        w.Add("one");
        w.Add("two");
        w.Click("ButtonNext");
        QCOMPARE(w.Page(), WizardPage::MultiCreate);
        QCOMPARE(w.Find<QComboBox>("ComboBox1")->currentIndex(), 0);
        QVERIFY(!w.Find<QPushButton>("BitBtnMD5Info2")->isVisible());
        w.Click(qPrintable(QStringLiteral("RadioGroupSelectMultiFilename_Item%1").arg(naming)));
        if (naming == 2) w.Find<QLineEdit>("CustomEditFileName1")->setText(QStringLiteral("list.sfv"));
        w.Click(confirm ? "RadioGroupFileExistsOptions_Item0" : "RadioGroupFileExistsOptions_Item1");
        int asked = 0;
        QObject::connect(w.Find<QStackedWidget>("Notebook1"), &QStackedWidget::currentChanged, [&w, &asked](int page) {
            if (page != static_cast<int>(WizardPage::FileExists)) return;
            ++asked;
            QTimer::singleShot(0, [&w] { w.Click("BitBtnReplaceFile"); });
        });
        w.Click("ButtonNext");
        QCOMPARE(w.Page(), WizardPage::Summary);
        // The folder-named files were there before: asked about each of the three.
        QCOMPARE(asked, confirm ? 3 : 0);
        for (const QString& file : written) {
            const std::string path = w.files / file.toStdString();
            QVERIFY2(ReadFileText(path).starts_with("; Generated by "), qPrintable(file));
            QCOMPARE(CliVerify(path), 0);
        }
        w.Click("ButtonTaskCompleteOk");
        QCOMPARE(w.Page(), WizardPage::ToolsMenu);
    }

    // The longer digests are offered too, with BSD tag lines; what is written is what sha256sum
    // reads.
    void createWritesSha256Lists()
    {
        ToolsWindow w;
        QVERIFY(w.GoToSelection(1));
        w.Add("one");
        w.Click("ButtonNext");
        auto* tags = w.Find<QCheckBox>("CheckBoxBsdTags_MultiMode");
        QVERIFY(!tags->isEnabled());
        w.Find<QComboBox>("ComboBox1")->setCurrentIndex(6);
        QVERIFY(tags->isEnabled());
        tags->setChecked(true);
        w.Click("RadioGroupSelectMultiFilename_Item1");
        w.Click("ButtonNext");
        QCOMPARE(w.Page(), WizardPage::Summary);
        const std::string list = w.files / "one/one.sha256";
        QVERIFY2(ReadFileText(list).starts_with("SHA256 ("), ReadFileText(list).c_str());
        QCOMPARE(CliVerify(list), 0);
    }

    // The fourth MD5 layout writes one file for one tree, into the folder the page shows; over
    // two trees Next stays off with a note.
    void md5TreeLayoutWritesOneFileForOneTree()
    {
        ToolsWindow w;
        QVERIFY(w.GoToSelection(1));
        w.Add("one");
        w.Add("two");
        w.Click("ButtonNext");
        w.Find<QComboBox>("ComboBox1")->setCurrentIndex(4);
        QVERIFY(!w.NextEnabled());
        QVERIFY(w.Text("LabelPage19_Note").startsWith(QStringLiteral("The MD-5 File Type 4 writes one file")));
        w.Find<QComboBox>("ComboBox1")->setCurrentIndex(1);
        QVERIFY(w.NextEnabled());
        // Info describes the MD5 types; Show Protocol opens the log.
        QString info;
        AnswerModal([&info](QWidget* dialog) {
            info = dialog->findChild<QPlainTextEdit*>("Memo1")->toPlainText();
            dialog->close();
        });
        w.Click("BitBtnMD5Info2");
        QVERIFY(info.startsWith(QStringLiteral("MD5 Type 1 :")));
        QVERIFY(info.contains(QStringLiteral("MD5 Type 4")));
        w.Click("ButtonShowProtocol_MultiCreate");
        QVERIFY(w.form.LogWindow->isVisible());
        w.form.LogWindow->close();
        w.Click("ButtonPrev");
        QCOMPARE(w.Page(), WizardPage::MultiSelection);

        QVERIFY(w.GoToSelection(1));
        w.Add("one");
        w.Click("ButtonNext");
        w.Find<QComboBox>("ComboBox1")->setCurrentIndex(4);
        QVERIFY(w.NextEnabled());
        QCOMPARE(w.Find<QLineEdit>("EditMD5V4DestinationPath")->text(),
                 Q(fs::canonical(w.files / "one").string() + "/"));
        QCOMPARE(w.Find<QLineEdit>("EditMD5v4FileName")->text(), QStringLiteral("md5sum.txt"));
        w.Click("ButtonNext");
        QCOMPARE(w.Page(), WizardPage::Summary);
        const std::string list = w.files / "one/md5sum.txt";
        QVERIFY(ReadFileText(list).find("./sub/c.txt") != std::string::npos);
        QCOMPARE(CliVerify(list), 0);
    }

    // The scan for missing files ends on its page, whose list can be saved; Ok leads to the menu.
    void missingFileScanListsAndSaves()
    {
        ToolsWindow w;
        fs::remove(w.files / "one/sub/c.txt");
        QVERIFY(w.GoToSelection(3));
        w.Add("one");
        w.Click("ButtonNext");
        QCOMPARE(w.Page(), WizardPage::MissingFiles);
        const std::string saved = w.files / "missing.txt";
        AnswerModal([&saved](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog);
            dialog->selectFile(Q(saved));
            QMetaObject::invokeMethod(dialog, "accept");
        });
        w.Click("BitBtnMissingFileDisplaySave");
        QTRY_VERIFY(fs::exists(saved));
        QVERIFY(ReadFileText(saved).find("c.txt") != std::string::npos);
        QVERIFY(ReadFileText(saved).find("a.txt") == std::string::npos);
        w.Click("BitBtnMissingFileDisplayOk");
        QCOMPARE(w.Page(), WizardPage::ToolsMenu);
    }

    // The directory list applies to every task; the file list only to a create, also when the
    // tree is built again (Show Hidden): a verify checks what its checksum files list.
    void skipListsApplyByTask_data()
    {
        QTest::addColumn<int>("task");
        QTest::addColumn<QStringList>("nodes");
        QTest::newRow("verify") << 0 << QStringList{"a.txt", "b.txt"};
        QTest::newRow("create") << 1 << QStringList{"b.txt"};
    }

    void skipListsApplyByTask()
    {
        QFETCH(int, task);
        QFETCH(QStringList, nodes);
        ToolsWindow w;
        SaveSkipList(w.program.Config, SkipListKind::Directories, {"sub"}, true);
        SaveSkipList(w.program.Config, SkipListKind::Files, {"a.txt"}, true);
        QVERIFY(w.GoToSelection(task));
        w.Add("one");
        QCOMPARE(w.Nodes().mid(1), nodes);
        QCOMPARE(w.Find<QPushButton>("ButtonFilterDirectory")->text(), QStringLiteral("Directory Filterlist (active)"));
        // Built again (after Show Hidden, or at a timer's tick), the tree is filtered alike.
        w.Selection()->Rescan();
        QCOMPARE(w.Nodes().mid(1), nodes);
    }

    // Directory Filterlist opens the folder list, and the tree follows it; the tree's pop-up
    // menu removes (a chosen tree removed stays out when the tree is built again) and shows
    // the properties of the selected node.
    void directoryFilterAndTreeMenuActOnTheSelection()
    {
        ToolsWindow w;
        QVERIFY(w.GoToSelection(1));
        w.Add("one");
        w.Add("two");
        QCOMPARE(w.Count(), QStringLiteral("4 Files"));
        auto* filter = w.Find<QPushButton>("ButtonFilterDirectory");
        QCOMPARE(filter->text(), QStringLiteral("Directory Filterlist (off)"));
        AnswerModal([](QWidget* dialog) {
            dialog->findChild<QCheckBox*>("CheckBoxSkiplistEnabled")->setChecked(true);
            AnswerModal([](QWidget* input) {
                auto* box = qobject_cast<QInputDialog*>(input);
                box->setTextValue(QStringLiteral("sub"));
                box->accept();
            });
            dialog->findChild<QPushButton*>("ButtonAdd")->click();
            dialog->findChild<QPushButton*>("ButtonOk")->click();
        });
        w.Click("ButtonFilterDirectory");
        QCOMPARE(filter->text(), QStringLiteral("Directory Filterlist (active)"));
        QCOMPARE(w.Count(), QStringLiteral("3 Files"));
        QVERIFY(!w.Nodes().contains(QStringLiteral("sub")));

        auto* tree = w.Find<QTreeView>("TreeView1");
        const auto action = [tree](const char* name) {
            for (QAction* item : tree->actions())
                if (item->objectName() == QLatin1String(name)) return item;
            return static_cast<QAction*>(nullptr);
        };
        const QModelIndex two = tree->model()->index(1, 0);
        QCOMPARE(two.data().toString(), Q(fs::canonical(w.files / "two").string()));
        tree->selectionModel()->setCurrentIndex(two, QItemSelectionModel::ClearAndSelect);
        QVERIFY(action("PopUpMenuItemRemove")->isEnabled());
        action("PopUpMenuItemRemove")->trigger();
        QCOMPARE(w.Count(), QStringLiteral("2 Files"));
        QCOMPARE(w.Selection()->RootFolders().size(), 1);
        w.Selection()->Rescan();
        QCOMPARE(w.Count(), QStringLiteral("2 Files"));

        const QModelIndex file = tree->model()->index(0, 0, tree->model()->index(0, 0));
        tree->selectionModel()->setCurrentIndex(file, QItemSelectionModel::ClearAndSelect);
        QString shownName;
        AnswerModal([&shownName](QWidget* dialog) {
            shownName = dialog->findChild<QLineEdit*>("EditName")->text();
            dialog->findChild<QPushButton*>("BitBtn1")->click();
        });
        action("PopUpMenuItemProperties")->trigger();
        QCOMPARE(shownName, file.data().toString());
    }

    // Entering the selection runs the permission check again: a problem that stands keeps Next
    // off. View lists the problems; Remove takes out exactly what the task's check flags: a
    // folder that may not be written stays in a verify.
    void permissionProblemsAreCheckedOnEntryShownAndRemoved()
    {
        ToolsWindow w;
        QVERIFY(w.GoToSelection(0));
        w.Add("one");
        QVERIFY(w.NextEnabled());
        JobTree& tree = qobject_cast<JobTreeModel*>(w.Find<QTreeView>("TreeView1")->model())->Tree();
        for (auto& node : tree) {
            if (node.Parent == JobTree::NoParent) node.Data->Writable = false;
            if (node.Text == "a.txt") node.Data->ChecksumFileReadable = false;
        }
        w.form.ShowPage(WizardPage::VerifyOptions);
        w.Click("ButtonPrev");
        QCOMPARE(w.Page(), WizardPage::MultiSelection);
        QCOMPARE(w.BottomPage(), 2);
        QVERIFY(!w.NextEnabled());
        QCOMPARE(w.Text("LabelNotifyPermissionProblem"),
                 QStringLiteral("Access permission problem appeart :\nFor one or more checksumfile (SFV/MD5) you do "
                                "not have access rights for open or reading (Permission denied)"));

        int rows = -1;
        AnswerModal([&rows](QWidget* modal) {
            auto* window = qobject_cast<PermissionProblemsWindow*>(modal);
            QVERIFY(window);
            rows = window->ProblemList->topLevelItemCount();
            window->OkButton->click();
        });
        w.Click("ButtonViewPermDeniedDirectorys");
        QCOMPARE(rows, 1);

        w.Click("ButtonRemovePermDeniedDirectorys");
        const QStringList nodes = w.Nodes();
        QVERIFY(!nodes.contains("a.txt"));
        QVERIFY(nodes.contains("b.txt"));
        QVERIFY(nodes.contains("c.txt"));
        QCOMPARE(w.BottomPage(), 0);
        QVERIFY(w.NextEnabled());
    }

    // As an unprivileged user: a folder that may not be written stops a create, not a verify;
    // Remove takes it out of the create with its tree.
    void aFolderThatMayNotBeWrittenStopsACreateOnly()
    {
        ToolsWindow w;
        // The unprivileged user reads the settings and the files too.
        fs::permissions(m_home->path().toStdString(), fs::perms::all & ~fs::perms::others_write);
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(m_home->path().toStdString()))
            fs::permissions(entry.path(), fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
        fs::permissions(w.files.Path(), fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(w.files.Path()))
            fs::permissions(entry.path(), fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
        const ChildResult result = RunInChild(
            [&] {
                // Painting uses threads, which a forked child lacks: the child works unseen.
                w.form.hide();
                if (::access(w.files.Path().c_str(), X_OK) != 0) return 100;
                if (!w.GoToSelection(0)) return 1;
                w.Add("two");
                if (!w.NextEnabled() || w.BottomPage() != 0) return 2;
                if (!w.GoToSelection(1)) return 3;
                w.Add("two");
                if (w.NextEnabled() || w.BottomPage() != 2) return 4;
                if (w.Text("LabelNotifyPermissionProblem") !=
                    "Write permission problem appeart :\nFor one or more directories you do not have write permission")
                    return 5;
                w.Click("ButtonRemovePermDeniedDirectorys");
                if (!w.Nodes().isEmpty() || w.NextEnabled() || w.BottomPage() != 0) return 6;
                return 0;
            },
            true);
        QVERIFY2(result.Exited, qPrintable(QStringLiteral("signal %1").arg(result.Signal)));
        if (result.ExitCode == 100) QSKIP("the temporary folder is out of reach of user nobody");
        QCOMPARE(result.ExitCode, 0);
    }

private:
    std::unique_ptr<QTemporaryDir> m_home;
};

QTEST_MAIN(ToolsPagesTest)
#include "tst_toolspages.moc"
