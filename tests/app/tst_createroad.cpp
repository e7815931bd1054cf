/*
 * Drives the main window through the create task from start to end: choosing the layout, listing a
 * folder by dialog, load or drop, naming the file, and checking what was written. CreateWindow
 * builds on ShownMainWindow and adds a test folder of a few files and the extra MD5 layouts. Each
 * test makes its own window, and init gives each test a fresh configuration home. Written checksum
 * files are handed to the installed command-line tools, and a test is skipped when its tool is not
 * found.
 */
#include "support/ChildProcess.h"
#include "support/ConfigHomeForWindows.h"
#include "support/AnswerModal.h"
#include "support/ShownMainWindow.h"
#include "support/WindowDrop.h"
#include "overview/FileOverview.h"
#include "overview/FileTreeMenu.h"
#include "run/JobTreeModel.h"
#include "shell/MainWindow.h"
#include "program/Program.h"
#include "scanning/SkipListStore.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QCheckBox>
#include <QInputDialog>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <filesystem>
#include <functional>
#include <memory>

namespace {

// A shown main window on the create task, whose test folder holds a few files.
struct CreateWindow : ShownMainWindow {
    // Of the four files, .hidden stays out until hidden files are shown, and sub/c.bin enters only
    // the whole-tree layout. That is why most rows expect 2 files.
    CreateWindow()
    {
        for (const char* name : {"b.bin", "a.bin", ".hidden", "sub/c.bin"}) files.Write(name, name);
        Show();
        // Turns on the offer of the second to fourth MD5 layouts whose radio buttons the layout
        // rows click.
        program.Config.Set<bool>(Setting::OfferMd5Layout2, true);
        program.Config.Set<bool>(Setting::OfferMd5Layout3, true);
        program.Config.Set<bool>(Setting::OfferMd5Layout4, true);
        // The first file names the new file: sorted, that is a.bin.
        program.Config.Set<bool>(Setting::SortFileLists, true);
    }

    // The overview's count label, such as "2 Files" or, for one, "1 File".
    QString Count() { return Text("StaticTextAmountItems_SingleMode"); }
    QTreeView* Tree() { return Find<QTreeView>("TreeViewFiles"); }
    // The names below the tree's root, in the order shown.
    QStringList Entries()
    {
        // The model's single top row is the listed folder and its children are the entries. With
        // no rows, index(0, 0) is invalid and rowCount of it counts the empty top level, so the
        // list is empty.
        const JobTreeModel* model = form.Overview()->FilesModel();
        QStringList names;
        const QModelIndex root = model->index(0, 0);
        for (int row = 0; row < model->rowCount(root); ++row) names << model->index(row, 0, root).data().toString();
        return names;
    }
    // Page 0 to the File Overview, with the layout chosen on the way.
    bool GoToOverview(const char* layout = "RadioSFV", bool tagLines = false)
    {
        // Item1 of the task group is the create task; Item0 is verify, as the keyboard test's Down
        // key shows.
        Find<QRadioButton>("RadioGroupSelectTask_Item1")->click();
        Click("ButtonNext");
        if (Page() != WizardPage::ChecksumType) return false;
        Find<QRadioButton>(layout)->click();
        // The box is clicked only when it differs from the wanted state. The second check fails
        // the walk if the click did not change it.
        auto* tags = Find<QCheckBox>("CheckBoxBsdTags");
        if (tags->isChecked() != tagLines) tags->click();
        if (tags->isChecked() != tagLines) return false;
        Click("ButtonNext");
        // True only when the walk ends on the File Overview; any other page fails the caller's
        // QVERIFY.
        return Page() == WizardPage::FileOverview;
    }
    void Load(const std::string& folder) { form.Overview()->LoadDirectoryForCreate(Q(folder)); }
    void Drop(const QStringList& names) { DropOnWindow(form, names); }
    // From the File Overview through the file name page to the end of the job.
    void Create()
    {
        // The first Next leads to the file name page and the second starts the job. A FileExists
        // page shown on the way is answered through OnFirstShow.
        Click("ButtonNext");
        Click("ButtonNext");
    }
    // Calls `react` once, the first time the page is shown.
    void OnFirstShow(WizardPage page, std::function<void()> react)
    {
        // The callback sits in a shared slot that the lambda holds by value, so it outlives this
        // call. The connection itself is never removed.
        auto pending = std::make_shared<std::function<void()>>(std::move(react));
        QObject::connect(Find<QStackedWidget>("Notebook1"), &QStackedWidget::currentChanged,
                         [pending, page](int shown) {
                             // The page is compared as a stack index, so WizardPage values must
                             // match the notebook's page order. An empty slot means the callback
                             // already ran.
                             if (shown != static_cast<int>(page) || !*pending) return;
                             // The callback is moved out and the slot cleared before the call, so
                             // a page change made by the callback itself finds the slot empty.
                             const std::function<void()> once = std::move(*pending);
                             *pending = nullptr;
                             once();
                         });
    }
};

// The exit code of a checksum tool checking `list` in `folder`; -1 when the tool is not installed.
int CheckWithTool(const QString& tool, const QString& folder, const QString& list)
{
    // -1 lets the caller skip. -2 means the tool ran past 60 seconds or crashed, which then fails
    // the comparison with 0.
    if (QStandardPaths::findExecutable(tool).isEmpty()) return -1;
    QProcess process;
    process.setWorkingDirectory(folder);
    // cksfv takes the list after -f; the sum tools check it after -c.
    process.start(tool, {tool == QStringLiteral("cksfv") ? QStringLiteral("-f") : QStringLiteral("-c"), list});
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) return -2;
    // A failing check prints the tool's output to the test log.
    if (process.exitCode() != 0) qWarning() << process.readAllStandardOutput() << process.readAllStandardError();
    return process.exitCode();
}

// md5sum reads digests without dashes: "B194-6AC9-... a.bin" becomes "B1946AC9...  a.bin".
std::string WithoutDigestDashes(const std::string& text)
{
    // Splits on CRLF, as the wizard writes its lines.
    QStringList lines = Q(text).split(QStringLiteral("\r\n"));
    for (QString& line : lines) {
        const qsizetype blank = line.indexOf(QLatin1Char(' '));
        // Only the part before the first blank loses its dashes, and the blank stays after the
        // added one, giving two blanks. A line with no blank, or one that starts with a blank, is
        // kept as it is.
        if (blank > 0) line = line.left(blank).remove(QLatin1Char('-')) + QLatin1Char(' ') + line.mid(blank);
    }
    return lines.join(QStringLiteral("\r\n")).toStdString();
}

} // namespace

class CreateRoadTest : public QObject {
    Q_OBJECT
private slots:
    // Each test gets a fresh configuration home, so settings set by one test never reach the next.
    // The previous folder is removed when the pointer replaces it.
    void init()
    {
        m_home = std::make_unique<QTemporaryDir>();
        UseConfigHome(*m_home);
    }

    // Each layout's file, written by the wizard from start to end, is read by another checksum tool.
    void eachLayoutWritesAFileOtherToolsVerify_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("file"); // named after the first file, or the fourth layout's one file
        // files is the count the File Overview shows and the Summary reports as passed.
        QTest::addColumn<int>("files");
        QTest::addColumn<QString>("tool");
        QTest::addColumn<bool>("tagLines");
        QTest::newRow("SFV") << "RadioSFV"
                             << "a.sfv" << 2 << "cksfv" << false;
        QTest::newRow("MD5 V1") << "RadioMD5V1"
                                << "a.md5" << 2 << "md5sum" << false;
        QTest::newRow("MD5 V2") << "RadioMD5V2"
                                << "a.md5" << 2 << "md5sum" << false;
        QTest::newRow("MD5 V3") << "RadioMD5V3"
                                << "a.md5" << 2 << "md5sum" << false;
        // Only this layout takes the whole tree, so it also lists sub/c.bin, giving 3 files, and
        // names its file md5sum.txt.
        QTest::newRow("MD5 V4, with the subfolder") << "RadioMD5V4"
                                                    << "md5sum.txt" << 3 << "md5sum" << false;
        QTest::newRow("SHA-1") << "RadioSHA1"
                               << "a.sha1" << 2 << "sha1sum" << false;
        QTest::newRow("SHA-256") << "RadioSHA256"
                                 << "a.sha256" << 2 << "sha256sum" << false;
        // Tag lines are checked for their form first; the tool must then read them too.
        QTest::newRow("SHA-256, tag lines") << "RadioSHA256"
                                            << "a.sha256" << 2 << "sha256sum" << true;
        QTest::newRow("SHA-512") << "RadioSHA512"
                                 << "a.sha512" << 2 << "sha512sum" << false;
        QTest::newRow("BLAKE2b, tag lines") << "RadioBLAKE2b"
                                            << "a.b2" << 2 << "b2sum" << true;
    }

    void eachLayoutWritesAFileOtherToolsVerify()
    {
        QFETCH(QString, layout);
        QFETCH(QString, file);
        QFETCH(int, files);
        QFETCH(QString, tool);
        QFETCH(bool, tagLines);
        CreateWindow w;
        // layout is the object name of the radio button to click.
        QVERIFY(w.GoToOverview(layout.toLatin1().constData(), tagLines));
        QCOMPARE(w.Text("LabelPage4_Caption"), QStringLiteral("Create Mode"));
        QCOMPARE(w.Count(), QStringLiteral("0 Files"));
        QVERIFY(!w.NextEnabled());

        // Set up before the click, which opens the modal this callback answers.
        AnswerModal([&w](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Select Directory"));
            dialog->selectFile(Q(w.files.Path()));
            // The dialog is accepted through the meta-object system, as QDialog::accept is a slot.
            QMetaObject::invokeMethod(dialog, "accept");
        });
        w.Click("ButtonSelectDirectory");
        QCOMPARE(w.Find<QLineEdit>("DirectoryEditSelectDirectory")->text(), Q(w.files.Path()));
        QCOMPARE(w.Count(), QStringLiteral("%1 Files").arg(files));
        QVERIFY(w.NextEnabled());

        w.Click("ButtonNext");
        QCOMPARE(w.Page(), WizardPage::FileName);
        // The fourth layout shows the notebook's destination folder page (index 1) instead of the
        // file name page (index 0).
        const bool wholeTree = file == QStringLiteral("md5sum.txt");
        QCOMPARE(w.Find<QStackedWidget>("NotebookSingleModeFilename")->currentIndex(), wholeTree ? 1 : 0);
        // The destination is the listed folder with a trailing slash.
        if (wholeTree) QCOMPARE(w.Find<QLineEdit>("EditMD5V4DestPath")->text(), Q(w.files.Path() + "/"));
        else QCOMPARE(w.Find<QLineEdit>("CustomEditFileName")->text(), file);
        w.Click("ButtonNext");
        QCOMPARE(w.Page(), WizardPage::Summary);
        QCOMPARE(w.Text("LabelSumaryPassed"), QString::number(files));

        const std::string list = w.files / file.toStdString();
        QVERIFY(std::filesystem::exists(list));
        // A tag line names its digest first: "SHA256 (a.bin) = ...".
        const std::string written = ReadFileText(list);
        // A tag line begins with the digest name, so the first blank must be the one before the
        // parenthesis.
        if (tagLines) QCOMPARE(written.find(" ("), written.find(' '));
        // The third MD5 layout writes dashed digests, so md5sum gets an undashed copy of the file
        // instead.
        if (layout == QStringLiteral("RadioMD5V3"))
            w.files.Write("undashed.md5", WithoutDigestDashes(ReadFileText(list)));
        const QString checked = layout == QStringLiteral("RadioMD5V3") ? QStringLiteral("undashed.md5") : file;
        const int exitCode = CheckWithTool(tool, Q(w.files.Path()), checked);
        // Skipped only after the wizard part has run and passed.
        if (exitCode == -1) QSKIP("the checksum tool is not installed");
        QCOMPARE(exitCode, 0);
    }

    // A folder that refuses the user is not taken: not entered, not listed, or listed but not
    // written to, which keeps Next disabled although files are listed.
    void aFolderThatRefusesAccessIsNotTaken_data()
    {
        // mode is the folder's octal permission while the child loads it.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("count");
        // 0 takes every right. 0111 leaves only search, so the folder can be entered but not
        // listed. 0555 allows listing but not writing, so the two visible files are still counted.
        QTest::newRow("not to be entered") << 0 << "Directory access denied (No permission)"
                                           << "0 Files";
        QTest::newRow("not to be listed") << 0111 << "Directory read access denied (No permission)"
                                          << "0 Files";
        QTest::newRow("not to be written") << 0555 << "Directory write access denied (No permission)"
                                           << "2 Files";
    }

    void aFolderThatRefusesAccessIsNotTaken()
    {
        QFETCH(int, mode);
        QFETCH(QString, note);
        QFETCH(QString, count);
        CreateWindow w;
        QVERIFY(w.GoToOverview());
        // The unprivileged user reads the settings too.
        namespace fs = std::filesystem;
        // Others lose write on the home folder, while everything below it gains read and search
        // for them.
        fs::permissions(m_home->path().toStdString(), fs::perms::all & ~fs::perms::others_write);
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(m_home->path().toStdString()))
            fs::permissions(entry.path(), fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
        fs::permissions(w.files.Path(), static_cast<fs::perms>(mode));
        // The load runs in a forked child, and the lambda's result is its exit code: 1 is a wrong
        // count, 2 a wrong note, 3 Next enabled.
        const ChildResult result = RunInChild(
            [&] {
                // Painting uses threads, which a forked child lacks: the child works unseen.
                w.form.hide();
                w.Load(w.files.Path());
                if (w.Count() != count) return 1;
                if (w.Text("LabelNotifyError") != note) return 2;
                return w.NextEnabled() ? 3 : 0;
            },
            true);
        // Rights are given back before any QVERIFY can return early, so the temporary folder can
        // still be removed.
        fs::permissions(w.files.Path(), fs::perms::owner_all);
        // A child ended by a signal fails with that signal's number.
        QVERIFY2(result.Exited, qPrintable(QStringLiteral("signal %1").arg(result.Signal)));
        QCOMPARE(result.ExitCode, 0);
    }

    // An existing file of the chosen name is replaced or kept; the Stop of the Tools runs is not
    // offered. The fourth layout's file, listed as it lies in the tree, is never read for itself.
    void anExistingFileIsReplacedOrKept_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("end");
        // end is the WizardPage, as an int, that the wizard rests on at the end.
        QTest::addColumn<int>("written"); // -1: the file is kept
        QTest::newRow("Replace") << "RadioSFV"
                                 << "a.sfv"
                                 << "BitBtnReplaceFile" << static_cast<int>(WizardPage::Summary) << 2;
        QTest::newRow("Cancel") << "RadioSFV"
                                << "a.sfv"
                                << "BitBtnReplaceFileCancel" << static_cast<int>(WizardPage::FileName) << -1;
        // Three, not four: the old md5sum.txt lies in the tree, yet only a.bin, b.bin and
        // sub/c.bin are counted as passed.
        QTest::newRow("MD5 V4, Replace") << "RadioMD5V4"
                                         << "md5sum.txt"
                                         << "BitBtnReplaceFile" << static_cast<int>(WizardPage::Summary) << 3;
    }

    void anExistingFileIsReplacedOrKept()
    {
        QFETCH(QString, layout);
        QFETCH(QString, file);
        QFETCH(QString, button);
        QFETCH(int, end);
        QFETCH(int, written);
        CreateWindow w;
        const std::string existing = w.files.Write(file.toStdString(), "old\n");
        QVERIFY(w.GoToOverview(layout.toLatin1().constData()));
        w.Load(w.files.Path());
        QStringList shown;
        bool stopOffered = true;
        bool navigationShown = true;
        w.OnFirstShow(WizardPage::FileExists, [&] {
            // The page is inspected and answered in a zero timer, after the page change has been
            // handled. Create's second Next is what shows the page.
            QTimer::singleShot(0, &w.form, [&] {
                shown << w.Text("LabelFileExistsFileName") << w.Text("LabelFileExistsFilePath");
                stopOffered = !w.Find<QWidget>("BitBtnReplaceFileStop")->isHidden();
                navigationShown = !w.Find<QWidget>("ButtonNext")->isHidden();
                w.Click(button.toLatin1().constData());
            });
        });
        w.Create();
        QCOMPARE(shown.value(0), file);
        QVERIFY(shown.value(1).startsWith(Q(w.files.Path())));
        QVERIFY(!stopOffered);
        QVERIFY(!navigationShown);
        QCOMPARE(static_cast<int>(w.Page()), end);
        QVERIFY(!w.Find<QWidget>("ButtonNext")->isHidden());
        // The old content survives exactly when written is -1.
        QCOMPARE(ReadFileText(existing) == "old\n", written < 0);
        if (written >= 0) QCOMPARE(w.Text("LabelSumaryPassed"), QString::number(written));
    }

    // The import continues the folder's checksum file with the files it does not list yet.
    void importContinuesTheFoldersChecksumFile()
    {
        CreateWindow w;
        w.program.Config.Set<bool>(Setting::AllowImport, true);
        w.files.Write("a.bin", "a");
        // The list already holds a.bin, so the import leaves only b.bin to add.
        const std::string list = w.files.Write("list.sfv", "a.bin " + kCrcA + "\r\n");
        QVERIFY(w.GoToOverview("RadioMD5V1"));
        w.Load(w.files.Path());
        // The checksum file is not among the entries: only a.bin and b.bin are listed.
        QCOMPARE(w.Entries().size(), 2);
        QVERIFY(w.Find<QWidget>("ButtonImportChecksum")->isVisible());
        w.Click("ButtonImportChecksum");
        QCOMPARE(w.Entries(), QStringList{QStringLiteral("b.bin")});
        QCOMPARE(w.Find<QStackedWidget>("NotebookBottom")->currentIndex(),
                 static_cast<int>(OverviewStatus::ImportFinished));
        QVERIFY(w.NextEnabled());

        w.Click("ButtonNext");
        // After an import, the name choice is disabled and the name is that of the imported file.
        QVERIFY(!w.Find<QWidget>("RadioGroupSelectFilename")->isEnabled());
        QCOMPARE(w.Find<QLineEdit>("CustomEditFileName")->text(), QStringLiteral("list.sfv"));
        w.Click("ButtonNext");
        QCOMPARE(w.Page(), WizardPage::Summary);
        // Continued in its own layout, although another was chosen.
        QVERIFY(ReadFileText(list).starts_with("a.bin " + kCrcA + "\r\nb.bin "));
        const int exitCode = CheckWithTool(QStringLiteral("cksfv"), Q(w.files.Path()), QStringLiteral("list.sfv"));
        if (exitCode == -1) QSKIP("cksfv is not installed");
        QCOMPARE(exitCode, 0);
    }

    void importIsOfferedAndRefusedWhenItCannotBeDone_data()
    {
        QTest::addColumn<bool>("allowed");
        // Written as name:entries, separated by semicolons; for example, a.sfv:a.bin b.bin makes
        // a.sfv with one line for each name.
        QTest::addColumn<QString>("lists");   // the checksum files of the folder, by the names they list
        QTest::addColumn<QString>("refusal"); // the note after Import; none when it is not offered
        QTest::newRow("not allowed") << false << "a.sfv:a.bin"
                                     << "";
        QTest::newRow("every file listed already") << true << "a.sfv:a.bin b.bin"
                                                   << "No more files for import are available";
        QTest::newRow("two SFV files")
            << true << "a.sfv:a.bin;x.sfv:b.bin"
            << "Import not possible since there are more then 1 SFV / MD5 file in this directory !";
    }

    void importIsOfferedAndRefusedWhenItCannotBeDone()
    {
        QFETCH(bool, allowed);
        QFETCH(QString, lists);
        QFETCH(QString, refusal);
        CreateWindow w;
        // sub is removed so the folder holds only a.bin and b.bin besides the lists, which the
        // "every file listed" row relies on.
        std::filesystem::remove_all(w.files / "sub");
        w.program.Config.Set<bool>(Setting::AllowImport, allowed);
        for (const QString& list : lists.split(QLatin1Char(';'))) {
            std::string lines;
            for (const QString& name : list.section(QLatin1Char(':'), 1).split(QLatin1Char(' ')))
                lines += name.toStdString() + " " + kCrcA + "\r\n";
            w.files.Write(list.section(QLatin1Char(':'), 0, 0).toStdString(), lines);
        }
        QVERIFY(w.GoToOverview());
        w.Load(w.files.Path());
        // Next is enabled before Import in every row; only a refused Import disables it.
        QVERIFY(w.NextEnabled());
        QCOMPARE(w.Find<QWidget>("ButtonImportChecksum")->isVisible(), !refusal.isEmpty());
        if (refusal.isEmpty()) return;
        w.Click("ButtonImportChecksum");
        QCOMPARE(w.Find<QStackedWidget>("NotebookBottom")->currentIndex(), static_cast<int>(OverviewStatus::Error));
        QCOMPARE(w.Text("LabelNotifyError"), refusal);
        QVERIFY(!w.NextEnabled());
    }

    // The comment typed in the comment window heads the SFV file; a cancelled one is forgotten.
    void theCommentEndsUpInTheSfvFile_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("written");
        QTest::newRow("Ok") << "BitBtnCommentOk" << true;
        QTest::newRow("Cancel") << "BitBtnCommentCancel" << false;
    }

    void theCommentEndsUpInTheSfvFile()
    {
        QFETCH(QString, button);
        QFETCH(bool, written);
        CreateWindow w;
        QVERIFY(w.GoToOverview());
        w.Load(w.files.Path());
        // The comment button is enabled once files are listed.
        QVERIFY(w.Find<QPushButton>("BitBtnStoreComment")->isEnabled());
        bool openEnabled = false;
        AnswerModal([&](QWidget* modal) {
            openEnabled = modal->findChild<QPushButton*>(QStringLiteral("BitBtnCommentLoad"))->isEnabled();
            // The text has LF line ends, but the file is expected to hold them as CRLF.
            modal->findChild<QPlainTextEdit*>(QStringLiteral("SynMemo1"))->setPlainText("first line\nsecond line");
            modal->findChild<QAbstractButton*>(button)->click();
        });
        w.Click("BitBtnStoreComment");
        QVERIFY(openEnabled);
        w.Create();
        QCOMPARE(w.Page(), WizardPage::Summary);
        const std::string text = ReadFileText(w.files / "a.sfv");
        // The block lies between its start and end marker lines, each line ended by CRLF.
        const bool commented =
            text.find(";!SFV_COMMENT_START\r\nfirst line\r\nsecond line\r\n;!SFV_COMMENT_END\r\n") != std::string::npos;
        QCOMPARE(commented, written);
        // A cancelled comment leaves no trace of its text anywhere in the file.
        QCOMPARE(text.find("first line") != std::string::npos, written);
    }

    // The tree's menu by its keys: Del removes the selection (the folder takes every file with
    // it), F3 lists the hidden files too, and Sorting orders the list.
    void theTreesMenuRemovesShowsHiddenFilesAndSorts()
    {
        CreateWindow w;
        // Sorting starts off, so the menu's Sorting action has to turn it on before the order is
        // compared.
        w.program.Config.Set<bool>(Setting::SortFileLists, false);
        for (const char* name : {"d.bin", "c.bin"}) w.files.Write(name, name);
        w.form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        QVERIFY(w.GoToOverview());
        w.Load(w.files.Path());
        // The four visible files a, b, c and d; .hidden and the subfolder are not listed yet.
        QCOMPARE(w.Entries().size(), 4);
        auto* menu = w.Find<QMenu>("PopupMenu1");
        QVERIFY(menu);
        auto* remove = w.Find<QAction>("PopUpMenuItemRemove");
        // Nothing is selected yet, so Remove is disabled.
        QVERIFY(!remove->isEnabled());

        w.Find<QAction>("MenuItemSorting")->trigger();
        QVERIFY(w.program.Config.Get<bool>(Setting::SortFileLists));
        const QStringList sorted = {"a.bin", "b.bin", "c.bin", "d.bin"};
        QCOMPARE(w.Entries(), sorted);

        QTreeView* tree = w.Tree();
        tree->setFocus();
        QTest::keyClick(tree, Qt::Key_F3);
        QVERIFY(w.program.Config.Get<bool>(Setting::ShowHiddenFiles));
        // .hidden sorts first, and the count rises to 5.
        QCOMPARE(w.Entries(), QStringList{".hidden"} + sorted);
        QCOMPARE(w.Count(), QStringLiteral("5 Files"));

        const QModelIndex root = w.form.Overview()->FilesModel()->index(0, 0);
        // Row 2 below the root is b.bin in the list .hidden, a.bin, b.bin, c.bin, d.bin.
        tree->selectionModel()->select(root.model()->index(2, 0, root), QItemSelectionModel::ClearAndSelect);
        QVERIFY(remove->isEnabled());
        QTest::keyClick(tree, Qt::Key_Delete);
        QCOMPARE(w.Entries(), (QStringList{".hidden", "a.bin", "c.bin", "d.bin"}));
        QCOMPARE(w.Count(), QStringLiteral("4 Files"));
        QVERIFY(w.NextEnabled());

        // Selecting the folder's own row and deleting it empties the whole model, so Next is
        // disabled with nothing listed.
        tree->selectionModel()->select(w.form.Overview()->FilesModel()->index(0, 0),
                                       QItemSelectionModel::ClearAndSelect);
        QTest::keyClick(tree, Qt::Key_Delete);
        QCOMPARE(w.form.Overview()->FilesModel()->rowCount(), 0);
        QCOMPARE(w.Count(), QStringLiteral("0 Files"));
        QVERIFY(!w.NextEnabled());
    }

    // The file name page: after the first file, after the folder, or a name of one's own, which
    // gets the layout's extension and must be longer than three characters.
    void theFileNamePageNamesTheFile_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("file"); // none: Next stays disabled
        // choice is the index of the file name radio button: 0 names after the first file (a.sfv),
        // 1 after the folder (Holiday), and 2 takes the typed name.
        QTest::newRow("Automatic 1") << 0 << ""
                                     << "a.sfv";
        QTest::newRow("Automatic 2") << 1 << ""
                                     << "Holiday.sfv";
        QTest::newRow("custom") << 2 << "list"
                                << "list.sfv";
        // "lst" has three characters and is refused; "list" has four and gets .sfv appended.
        QTest::newRow("custom, too short") << 2 << "lst"
                                           << "";
    }

    void theFileNamePageNamesTheFile()
    {
        QFETCH(int, choice);
        QFETCH(QString, typed);
        QFETCH(QString, file);
        CreateWindow w;
        for (const char* name : {"Holiday/a.bin", "Holiday/b.bin"}) w.files.Write(name, name);
        QVERIFY(w.GoToOverview());
        // Only Holiday is listed, so its files and its name decide the automatic names.
        w.Load(w.files / "Holiday");
        w.Click("ButtonNext");
        w.Find<QRadioButton>(QStringLiteral("RadioGroupSelectFilename_Item%1").arg(choice).toLatin1().constData())
            ->click();
        auto* name = w.Find<QLineEdit>("CustomEditFileName");
        // The name field is editable only for the custom choice.
        QCOMPARE(name->isReadOnly(), typed.isEmpty());
        if (!typed.isEmpty()) {
            // Cleared first, so the typed text replaces whatever name the field shows.
            name->clear();
            QTest::keyClicks(name, typed);
        }
        QCOMPARE(w.NextEnabled(), !file.isEmpty());
        if (file.isEmpty()) return;
        w.Click("ButtonNext");
        QCOMPARE(w.Page(), WizardPage::Summary);
        // The file is written into the listed folder, Holiday.
        QVERIFY(std::filesystem::exists(w.files / ("Holiday/" + file.toStdString())));
    }

    // The stored file skip list, when it is on, leaves its files out of a folder and of a drop.
    void theFileSkipListLeavesItsFilesOut()
    {
        // Both a folder listing and a drop are run, each with a fresh window and configuration
        // state.
        for (const bool dropped : {false, true}) {
            CreateWindow w;
            // The list holds b.bin and is switched on.
            SaveSkipList(w.program.Config, SkipListKind::Files, {"b.bin"}, true);
            QVERIFY(w.GoToOverview());
            if (dropped) w.Drop({Q(w.files / "a.bin"), Q(w.files / "b.bin")});
            else w.Load(w.files.Path());
            QCOMPARE(w.Entries(), QStringList{QStringLiteral("a.bin")});
            // The count label uses the singular for one file.
            QCOMPARE(w.Count(), QStringLiteral("1 File"));
        }
    }

    void drops_data()
    {
        QTest::addColumn<QStringList>("dropped"); // below the test folder
        QTest::addColumn<QString>("folder");      // the folder listed; none when nothing is
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("error");
        // The one refusal text shared by the hidden-file row and the checksum-file row.
        const QString invalid = QStringLiteral("Invalid file dropped, hidden files files (\".\" before filename) or "
                                               "checksum files (SFV/MD5) are not allowed");
        QTest::newRow("a folder") << QStringList{"sub"} << "sub" << QStringList{"c.bin"} << "";
        // Dropped files of one folder are listed sorted, and the folder shown is the test folder
        // itself, written as ".".
        QTest::newRow("files of one folder")
            << QStringList{"b.bin", "a.bin"} << "." << QStringList{"a.bin", "b.bin"} << "";
        QTest::newRow("files of two folders")
            << QStringList{"a.bin", "sub/c.bin"} << "" << QStringList{}
            << "One or more files belongs to a different directory, file(s) must always belong to one directory "
               "only !";
        // A folder dropped together with files of its parent is left out; the parent is listed
        // with the files alone.
        QTest::newRow("a folder with files")
            << QStringList{"a.bin", "sub", "b.bin"} << "." << QStringList{"a.bin", "b.bin"} << "";
        // A hidden file or a checksum file refuses the whole drop, and nothing is listed.
        QTest::newRow("a hidden file") << QStringList{"a.bin", ".hidden"} << "" << QStringList{} << invalid;
        // The uppercase extension is still taken as a checksum file.
        QTest::newRow("a checksum file") << QStringList{"list.SFV"} << "" << QStringList{} << invalid;
    }

    void drops()
    {
        QFETCH(QStringList, dropped);
        QFETCH(QString, folder);
        QFETCH(QStringList, entries);
        QFETCH(QString, error);
        CreateWindow w;
        // list.SFV exists for every row, but only the checksum-file row drops it.
        w.files.Write("list.SFV", "a.bin " + kCrcA + "\r\n");
        QVERIFY(w.GoToOverview());
        QStringList paths;
        for (const QString& name : dropped) paths << Q(w.files / name.toStdString());
        w.Drop(paths);
        QCOMPARE(w.Entries(), entries);
        // Only the last error the host recorded is compared; rows without an error expect none at
        // all.
        QCOMPARE(Q(w.host.Errors.empty() ? "" : w.host.Errors.back()), error);
        QCOMPARE(w.NextEnabled(), !entries.isEmpty());
        if (folder.isEmpty()) return;
        // "." stands for the test folder itself.
        const std::string listed = folder == QStringLiteral(".") ? w.files.Path() : w.files / folder.toStdString();
        QCOMPARE(w.Find<QLineEdit>("DirectoryEditSelectDirectory")->text(), Q(listed));
        // What was dropped, and only that, gets its checksum.
        w.Create();
        QCOMPARE(w.Page(), WizardPage::Summary);
        // Every listed entry passes.
        QCOMPARE(w.Text("LabelSumaryPassed"), QString::number(entries.size()));
    }

    // The create road by keyboard alone: the arrow keys choose, the buttons' mnemonics lead on.
    void theCreateRoadWalksByKeyboard()
    {
        CreateWindow w;
        w.form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        // Presses the key and then waits until the wizard reaches the expected page, returning
        // false if it never does.
        const auto press = [&w](QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers, WizardPage then) {
            QTest::keyClick(target, key, modifiers);
            return QTest::qWaitFor([&] { return w.Page() == then; });
        };
        auto* verify = w.Find<QRadioButton>("RadioGroupSelectTask_Item0");
        verify->setFocus();
        // The Down arrow moves the check from verify to create within the task group.
        QTest::keyClick(verify, Qt::Key_Down);
        QVERIFY(w.Find<QRadioButton>("RadioGroupSelectTask_Item1")->isChecked());
        // Alt+N is the Next button's mnemonic.
        QVERIFY(press(&w.form, Qt::Key_N, Qt::AltModifier, WizardPage::ChecksumType));
        auto* sfv = w.Find<QRadioButton>("RadioSFV");
        sfv->setFocus();
        QTest::keyClick(sfv, Qt::Key_Down);
        QVERIFY(w.Find<QRadioButton>("RadioMD5V1")->isChecked());
        QVERIFY(press(&w.form, Qt::Key_N, Qt::AltModifier, WizardPage::FileOverview));
        AnswerModal([&w](QWidget* modal) {
            qobject_cast<QFileDialog*>(modal)->selectFile(Q(w.files.Path()));
            QTest::keyClick(modal, Qt::Key_Return);
        });
        // Alt+D presses Select Directory; the dialog is answered with Return after the folder is
        // selected.
        QTest::keyClick(&w.form, Qt::Key_D, Qt::AltModifier);
        QVERIFY(QTest::qWaitFor([&w] { return w.Count() == QStringLiteral("2 Files"); }));
        // The offscreen platform has no window manager to give the window back its activation.
        w.form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        QVERIFY(press(&w.form, Qt::Key_N, Qt::AltModifier, WizardPage::FileName));
        // The file exists: the keys are with Cancel first, and Replace is one step back.
        w.files.Write("a.md5", "old\n");
        QString focused;
        w.OnFirstShow(WizardPage::FileExists, [&] {
            QTimer::singleShot(0, &w.form, [&] {
                focused = QApplication::focusWidget()->objectName();
                // From Cancel, Shift+Tab reaches Replace and Space presses it.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            });
        });
        QVERIFY(press(&w.form, Qt::Key_N, Qt::AltModifier, WizardPage::Summary));
        QCOMPARE(focused, QStringLiteral("BitBtnReplaceFileCancel"));
        // The old file was replaced by the new list.
        QVERIFY(ReadFileText(w.files / "a.md5") != "old\n");
        // Alt+O leads from the Summary back to the start page.
        QVERIFY(press(&w.form, Qt::Key_O, Qt::AltModifier, WizardPage::Start));
    }

    // The file skip list button and the tree's Properties open their dialogs: a name added to the
    // list leaves the tree at once, and the properties show the selected file.
    void skipListButtonAndPropertiesOpenTheirDialogs()
    {
        CreateWindow w;
        QVERIFY(w.GoToOverview());
        w.Load(w.files.Path());
        QCOMPARE(w.Entries(), (QStringList{"a.bin", "b.bin"}));
        // The button's text shows whether the file skip list is on.
        QCOMPARE(w.Find<QPushButton>("ButtonFilterFiles_SingleMode")->text(), QStringLiteral("File Filterlist (off)"));
        AnswerModal([](QWidget* dialog) {
            dialog->findChild<QCheckBox*>("CheckBoxFilterlistenabled")->setChecked(true);
            // Set up inside the skip list dialog, so it answers the input dialog that Add opens.
            AnswerModal([](QWidget* input) {
                auto* box = qobject_cast<QInputDialog*>(input);
                box->setTextValue(QStringLiteral("b.bin"));
                box->accept();
            });
            dialog->findChild<QPushButton*>("ButtonAdd")->click();
            dialog->findChild<QPushButton*>("ButtonOk")->click();
        });
        w.Click("ButtonFilterFiles_SingleMode");
        QCOMPARE(w.Entries(), QStringList{"a.bin"});
        QCOMPARE(w.Find<QPushButton>("ButtonFilterFiles_SingleMode")->text(),
                 QStringLiteral("File Filterlist (active)"));
        QCOMPARE(w.Count(), QStringLiteral("1 File"));

        const JobTreeModel* model = w.form.Overview()->FilesModel();
        // The first child of the root row is a.bin, the only entry left.
        w.Tree()->setCurrentIndex(model->index(0, 0, model->index(0, 0)));
        QString shownName;
        AnswerModal([&shownName](QWidget* dialog) {
            shownName = dialog->findChild<QLineEdit*>("EditName")->text();
            // BitBtn1 closes the properties dialog once the shown name is taken.
            dialog->findChild<QPushButton*>("BitBtn1")->click();
        });
        w.form.findChild<QAction*>("PopUpMenuItemProperties")->trigger();
        QCOMPARE(shownName, QStringLiteral("a.bin"));
    }

private:
    std::unique_ptr<QTemporaryDir> m_home;
};

QTEST_MAIN(CreateRoadTest)
#include "tst_createroad.moc"
