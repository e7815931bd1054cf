/*
 * Runs the main window through the wizard and checks how checksum lists reach the File Overview
 * page: picked in a file dialog, typed into a field, dropped, given on the command line, or loaded
 * directly. Each case checks what the tree, labels, Next button, error area and recorded error
 * boxes show. Window bundles the recording host, the program and its main window; its Start shows
 * the form and flushes the posted start-up, so an exit thrown as an int comes back as a value.
 * Modal windows are answered by AnswerModal or CancelNextChooser, registered before the click that
 * opens them. init gives every test a fresh configuration home and a folder holding a.bin, b.bin
 * and c.bin, each containing a.
 */
#include "support/ConfigHomeForWindows.h"
#include "support/AnswerModal.h"
#include "support/RecordingQtHost.h"
#include "support/WindowDrop.h"
#include "support/TempDir.h"
#include "overview/CommentWindow.h"
#include "overview/FileOverview.h"
#include "run/JobTreeModel.h"
#include "shell/MainWindow.h"
#include "jobs/JobButtons.h"
#include "program/Program.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCheckBox>
#include <QDropEvent>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QUrl>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace {

// Files holding "a", whose CRC-32 is E8B7BE43.
const std::string kGoodSfv = "a.bin E8B7BE43\r\nb.bin E8B7BE43\r\nc.bin E8B7BE43\r\n";
// a.bin exists in the test folder, while gone.bin never does.
const std::string kSfvWithMissing = "a.bin E8B7BE43\r\ngone.bin E8B7BE43\r\n";
// The two lines between the comment markers are what the comment window must show, joined by a
// newline.
const std::string kSfvWithComment =
    ";!SFV_COMMENT_START\r\nfirst line\r\nsecond line\r\n;!SFV_COMMENT_END\r\na.bin E8B7BE43\r\n";
constexpr const char* kSha256OfA = "ca978112ca1bbdcafac231b39a23dc4da786eff8147c4e72b9807785afee48bb";
// One MD5 line in the two-space layout, naming a.bin.
const std::string kMd5 = "0cc175b9c0f1b6a831c399e269772661  a.bin\r\n";
// The same digest in the ./ layout, one line per test file.
const std::string kTreeMd5 = "0cc175b9c0f1b6a831c399e269772661  ./a.bin\r\n0cc175b9c0f1b6a831c399e269772661  "
                             "./b.bin\r\n0cc175b9c0f1b6a831c399e269772661  ./c.bin\r\n";

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

// A program with its main window, shown; the start-up that the first show leaves pending is run
// by Start(), which gives the exit code when the program ended there.
struct Window {
    // Members are built in declaration order, Host, Prog and then Form, so Form may use Prog from
    // its constructor.
    explicit Window(QStringList arguments = {}) : Form(Prog, std::move(arguments))
    {
        // The tree's model keeps Qt's rules of a model through every load, drop and removal.
        new QAbstractItemModelTester(Form.Overview()->FilesModel(),
                                     QAbstractItemModelTester::FailureReportingMode::QtTest, &Form);
    }

    // Returns nullopt when the start-up finishes with the program still running.
    std::optional<int> Start()
    {
        Form.show();
        // The start-up runs from a posted call; run here, an end of the program reaches the test.
        try {
            // Delivers the events queued so far, including the pending start-up call, without
            // entering an event loop.
            QCoreApplication::sendPostedEvents();
        } catch (int exitCode) {
            return exitCode;
        }
        return std::nullopt;
    }

    template <typename T> T* Find(const char* name) { return Form.findChild<T*>(QString::fromLatin1(name)); }
    QString Text(const char* name) { return Find<QLabel>(name)->text(); }
    bool Shown(const char* name) { return Find<QWidget>(name)->isVisibleTo(&Form); }
    void Click(const char* name) { Find<QAbstractButton>(name)->click(); }
    WizardPage Page() const { return Form.CurrentPage(); }
    QString Chooser() { return Find<QLineEdit>("FileNameEditSelectChecksumFile")->text(); }
    // The stack's index is compared with OverviewStatus values.
    int StatusPage() { return Find<QStackedWidget>("NotebookBottom")->currentIndex(); }
    bool NextEnabled() { return Find<QPushButton>("ButtonNext")->isEnabled(); }
    // Rows below the tree's root.
    int Entries()
    {
        const JobTreeModel* model = Form.Overview()->FilesModel();
        // The single top row is the root and the entries are its children; with no root the count
        // is 0.
        return model->rowCount() == 0 ? 0 : model->rowCount(model->index(0, 0));
    }
    void GoToOverview()
    {
        Click("ButtonNext");
        QCOMPARE(Page(), WizardPage::FileOverview);
    }
    // The File Overview of the verify task, or of the create task with an SFV file.
    void GoToOverviewOf(bool verify)
    {
        // Item0 picks verify and Item1 create. Create passes the checksum type page first, where
        // SFV is picked.
        Find<QRadioButton>(verify ? "RadioGroupSelectTask_Item0" : "RadioGroupSelectTask_Item1")->click();
        Click("ButtonNext");
        if (!verify) {
            QCOMPARE(Page(), WizardPage::ChecksumType);
            Find<QRadioButton>("RadioSFV")->click();
            Click("ButtonNext");
        }
        QCOMPARE(Page(), WizardPage::FileOverview);
    }
    // Types into a path field and presses Enter.
    void TypePath(const char* field, const QString& path)
    {
        auto* edit = Find<QLineEdit>(field);
        // Focus and selectAll make the keys replace the field's text, and Return goes through the
        // field's own handling.
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, path);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    void Drop(const QStringList& paths) { DropOnWindow(Form, paths); }

    RecordingQtHost Host;
    Program Prog{Host};
    MainWindow Form;
};

// Searches only below the given modal window, so a button of the main window with the same name is
// never reached.
void ClickInModal(QWidget* modal, const char* button)
{
    modal->findChild<QAbstractButton*>(QString::fromLatin1(button))->click();
}

} // namespace

class FileOverviewTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // The three files each hold a, matching every line of kGoodSfv.
        m_home = std::make_unique<QTemporaryDir>();
        UseConfigHome(*m_home);
        m_files = std::make_unique<TempDir>();
        for (const char* name : {"a.bin", "b.bin", "c.bin"}) m_files->Write(name, "a");
    }

    void verifyRoadThroughTheWizard()
    {
        Window w;
        // With no arguments the start-up leaves the program running.
        QCOMPARE(w.Start(), std::nullopt);
        w.GoToOverview();
        QCOMPARE(w.Text("LabelPage4_Caption"), QStringLiteral("Verify Mode"));
        // Before a list is loaded the count reads 0 Files and Next is disabled.
        QCOMPARE(w.Text("StaticTextAmountItems_SingleMode"), QStringLiteral("0 Files"));
        QVERIFY(!w.NextEnabled());

        const std::string sfv = m_files->Write("list.sfv", kGoodSfv);
        // Registered before the click. It checks the caption and the five filters in order, then
        // picks the list.
        AnswerModal([&sfv](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Select File"));
            QCOMPARE(dialog->nameFilters(),
                     (QStringList{QStringLiteral("All Supported (SFV-MD-5) (*.sfv *.md5 *.SFV *.MD5 *.sha1 *.sha256 "
                                                 "*.sha512 *.b2 SHA*SUMS B2SUMS)"),
                                  QStringLiteral("SFV (*.sfv *.SFV)"), QStringLiteral("MD5 (*.md5 *.MD5)"),
                                  QStringLiteral("SHA-1 / SHA-256 / SHA-512 / BLAKE2b (*.sha1 *.sha256 *.sha512 *.b2 "
                                                 "SHA*SUMS B2SUMS)"),
                                  QStringLiteral("All Files (*)")}));
            dialog->selectFile(Q(sfv));
            QMetaObject::invokeMethod(dialog, "accept");
        });
        w.Click("ButtonSelectChecksumFile");
        QCOMPARE(w.Chooser(), Q(sfv));
        QCOMPARE(w.Entries(), 3);
        QCOMPARE(w.Text("StaticTextAmountItems_SingleMode"), QStringLiteral("3 Files"));
        QVERIFY(w.NextEnabled());
        QVERIFY(w.Text("LabelPage4_Note").startsWith(QStringLiteral("Files that should not be checked")));
        // kGoodSfv has no comment block and lists no absent file, so neither button is available.
        QVERIFY(!w.Find<QPushButton>("ButtonDisplayComment")->isEnabled());
        QVERIFY(!w.Shown("ButtonDisplayMissingFiles"));

        w.Click("ButtonNext");
        QCOMPARE(w.Page(), WizardPage::VerifyOptions);
        // Going back from the options keeps the loaded list and Next stays enabled.
        w.Click("ButtonPrev");
        QCOMPARE(w.Page(), WizardPage::FileOverview);
        QCOMPARE(w.Entries(), 3);
        QVERIFY(w.NextEnabled());
        w.Click("ButtonPrev");
        QCOMPARE(w.Page(), WizardPage::Start);
    }

    // A SHA256SUMS list as sha256sum writes it: the right file passes, the changed one fails, the
    // absent one is missing.
    void aSha256ListIsVerifiedThroughTheWizard()
    {
        // b.bin now holds b while all three lines carry the same digest. Only a.bin matches, b.bin
        // fails and gone.bin has no file, giving 1, 1 and 1 on the summary.
        m_files->Write("b.bin", "b");
        const std::string sums = m_files->Write("SHA256SUMS", std::string(kSha256OfA) + "  a.bin\n" + kSha256OfA +
                                                                  "  b.bin\n" + kSha256OfA + "  gone.bin\n");
        Window w;
        QCOMPARE(w.Start(), std::nullopt);
        w.GoToOverview();
        // Loaded straight through the overview, with no chooser.
        w.Form.Overview()->LoadChecksumFileForVerify(Q(sums));
        QCOMPARE(w.Entries(), 3);
        QVERIFY(w.Shown("ButtonDisplayMissingFiles"));
        QVERIFY(w.NextEnabled());

        w.Click("ButtonNext");
        QCOMPARE(w.Page(), WizardPage::VerifyOptions);
        // Next on the options page runs the verify and lands on the summary.
        w.Click("ButtonNext");
        QCOMPARE(w.Page(), WizardPage::Summary);
        QCOMPARE(w.Text("LabelSumaryPassed"), QStringLiteral("1"));
        QCOMPARE(w.Text("LabelSumaryFailed"), QStringLiteral("1"));
        QCOMPARE(w.Text("LabelSumaryMissingFiles"), QStringLiteral("1"));
    }

    // One file downloaded of a list that names several: the missing-files window can leave the
    // absent ones out, and the verify checks the files that are there.
    void theMissingFilesCanBeLeftOutOfTheVerify_data()
    {
        QTest::addColumn<bool>("present");
        QTest::newRow("one of the files is there") << true;
        QTest::newRow("none of the files is there") << false;
    }

    void theMissingFilesCanBeLeftOutOfTheVerify()
    {
        QFETCH(bool, present);
        // Without a.bin, neither listed file exists.
        if (!present) QFile::remove(Q(m_files->Path() + "/a.bin"));
        const std::string sums =
            m_files->Write("SHA256SUMS", std::string(kSha256OfA) + "  a.bin\n" + kSha256OfA + "  gone.bin\n");
        Window w;
        QCOMPARE(w.Start(), std::nullopt);
        w.GoToOverview();
        w.Form.Overview()->LoadChecksumFileForVerify(Q(sums));
        AnswerModal([&](QWidget* modal) {
            // The box tells the missing-files window to leave absent entries out, and Ok applies
            // it.
            modal->findChild<QCheckBox*>(QStringLiteral("CheckBoxPresentFilesOnly"))->setChecked(true);
            ClickInModal(modal, "BitBtnOk");
        });
        w.Click("ButtonDisplayMissingFiles");
        // Once the absent entries are gone nothing is missing, so the button hides.
        QVERIFY(!w.Shown("ButtonDisplayMissingFiles"));
        if (!present) {
            // Nothing is left to verify.
            QVERIFY(!w.NextEnabled());
            return;
        }
        // Only a.bin remains, and it passes.
        QCOMPARE(w.Entries(), 1);
        w.Click("ButtonNext");
        w.Click("ButtonNext");
        QCOMPARE(w.Page(), WizardPage::Summary);
        QCOMPARE(w.Text("LabelSumaryPassed"), QStringLiteral("1"));
        QCOMPARE(w.Text("LabelSumaryMissingFiles"), QStringLiteral("0"));
    }

    void aFileThatCannotBeLoadedShowsTheReadersNote_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("note");
        QTest::newRow("no checksum file")
            << "just some words\n"
            << "Error : The specified file is either not a valid SFV/MD5 file or a not supported one";
        // An empty file gets its own note, different from the one for content that is no checksum
        // list.
        QTest::newRow("empty") << ""
                               << "Opening files with zero file size is not possible !+\nPlease choose a other file";
    }

    void aFileThatCannotBeLoadedShowsTheReadersNote()
    {
        QFETCH(QString, content);
        QFETCH(QString, note);
        Window w;
        w.Start();
        w.GoToOverview();
        w.Form.Overview()->LoadChecksumFileForVerify(Q(m_files->Write("bad.sfv", content.toStdString())));
        // The note appears on the error page of the bottom stack.
        QCOMPARE(w.StatusPage(), static_cast<int>(OverviewStatus::Error));
        QCOMPARE(w.Text("LabelNotifyError"), note);
        QVERIFY(!w.NextEnabled());
    }

    void missingEntriesOfferTheirList()
    {
        Window w;
        w.Start();
        w.GoToOverview();
        w.Form.Overview()->LoadChecksumFileForVerify(Q(m_files->Write("list.sfv", kSfvWithMissing)));
        QVERIFY(w.Shown("ButtonDisplayMissingFiles"));
        QCOMPARE(w.Text("LabelNotify"),
                 QStringLiteral(
                     "Information : Missing files detected !\nClick the \"i\" symbol button to left to view them"));
        QVERIFY(w.NextEnabled());

        QStringList listed;
        // Starts true, so the check below fails if the answer never runs.
        bool quitShown = true;
        AnswerModal([&](QWidget* modal) {
            auto* tree = modal->findChild<QTreeView*>(QStringLiteral("TreeView1"));
            const QAbstractItemModel* model = tree->model();
            // The first root row is the folder, and its children are the absent names.
            const QModelIndex root = model->index(0, 0);
            listed << root.data().toString();
            for (int row = 0; row < model->rowCount(root); ++row)
                listed << model->index(row, 0, root).data().toString();
            quitShown = modal->findChild<QWidget*>(QStringLiteral("BitBtnQuit"))->isVisible();
            // Resizing before Ok lets the test read the stored width afterwards.
            modal->resize(500, 300);
            ClickInModal(modal, "BitBtnOk");
        });
        w.Click("ButtonDisplayMissingFiles");
        QCOMPARE(listed, (QStringList{Q(m_files->Path()), QStringLiteral("gone.bin")}));
        // Quit is hidden when the window is opened from the button, unlike at a command-line
        // start.
        QVERIFY(!quitShown);
        // Closing the window with Ok wrote its width of 500 to the configuration.
        QCOMPARE(w.Prog.Config.Get<long long>(Setting::MissingFilesWindowWidth), 500LL);
    }

    void invalidLinesShowTheirNumberAndText_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("content");
        QTest::addColumn<QStringList>("rows");
        // A line without a checksum appears as line N followed by its text.
        QTest::newRow("SFV line without a name") << "list.sfv"
                                                 << "a.bin E8B7BE43\r\ngarbage\r\n"
                                                 << QStringList{"a.bin", "line 2: garbage"};
        QTest::newRow("MD5 digest with a wrong digit")
            << "list.md5"
            << "0cc175b9c0f1b6a831c399e269772661  a.bin\n0cc175b9c0f1b6a831c399e26977266Z  gone.bin\n"
            << QStringList{"a.bin", "line 2: 0cc175b9c0f1b6a831c399e26977266Z  gone.bin"};
        // The dashes of the digest are no part of the name, but part of the line shown.
        QTest::newRow("dashed digest with a wrong digit")
            << "list.md5"
            << ";comment\n0CC1-75B9-C0F1-B6A8-31C3-99E2-6977-2661 a.bin\n0CC1-75B9-C0F1-B6A8-31C3-99E2-6977-266Z b\n"
            << QStringList{"a.bin", "line 3: 0CC1-75B9-C0F1-B6A8-31C3-99E2-6977-266Z b"};
    }

    // A line that holds no checksum names no file for certain: it is shown as the line it is,
    // and nothing is reported missing for it.
    void invalidLinesShowTheirNumberAndText()
    {
        QFETCH(QString, file);
        QFETCH(QString, content);
        QFETCH(QStringList, rows);
        Window w;
        w.Start();
        w.GoToOverview();
        w.Form.Overview()->LoadChecksumFileForVerify(Q(m_files->Write(file.toStdString(), content.toStdString())));
        const JobTreeModel* model = w.Form.Overview()->FilesModel();
        const QModelIndex root = model->index(0, 0);
        QStringList shown;
        // The rows under the root, in the order they were shown.
        for (int row = 0; row < model->rowCount(root); ++row) shown << model->index(row, 0, root).data().toString();
        QCOMPARE(shown, rows);
        // gone.bin sits on an invalid line, so no missing-file button appears.
        QVERIFY(!w.Shown("ButtonDisplayMissingFiles"));
        QVERIFY(w.NextEnabled());
    }

    void commentsAreShownAtOnceAndOnRequest()
    {
        Window w;
        w.Start();
        w.GoToOverview();
        int shown = 0;
        const auto read = [&shown](QWidget* modal) {
            QCOMPARE(modal->windowTitle(), QStringLiteral("Comments"));
            auto* editor = modal->findChild<QPlainTextEdit*>(QStringLiteral("SynMemo1"));
            QCOMPARE(editor->toPlainText(), QStringLiteral("first line\nsecond line"));
            QVERIFY(editor->isReadOnly());
            QVERIFY(!modal->findChild<QPushButton*>(QStringLiteral("BitBtnCommentLoad"))->isEnabled());
            ++shown;
            ClickInModal(modal, "BitBtnCommentOk");
        };
        // By default a checksum file's comment opens its window as soon as the file is loaded.
        AnswerModal(read);
        w.Form.Overview()->LoadChecksumFileForVerify(Q(m_files->Write("list.sfv", kSfvWithComment)));
        QCOMPARE(shown, 1);
        QVERIFY(w.Find<QPushButton>("ButtonDisplayComment")->isEnabled());
        AnswerModal(read);
        w.Click("ButtonDisplayComment");
        QCOMPARE(shown, 2);
    }

    void commandLineStart_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("content"); // none: the file is not made
        QTest::addColumn<int>("exitCode");    // -1: the program goes on
        QTest::addColumn<QString>("error");
        QTest::addColumn<int>("page");
        // A mixed-case extension still counts, and the start skips ahead to the verify options.
        QTest::newRow("checksum file, extension in any case")
            << "LIST.SFV" << Q(kGoodSfv) << -1 << "" << static_cast<int>(WizardPage::VerifyOptions);
        // The tree layout's own name, which the file manager hands over like any checksum file.
        QTest::newRow("tree layout's md5sum.txt")
            << "md5sum.txt" << Q(kTreeMd5) << -1 << "" << static_cast<int>(WizardPage::VerifyOptions);
        // Any other file leaves the wizard on its start page.
        QTest::newRow("other file") << "notes.txt"
                                    << "words" << -1 << "" << static_cast<int>(WizardPage::Start);
        // %1 stands for the full path and is filled in by the test; exit code 0 ends the program.
        QTest::newRow("no such file") << "absent.sfv" << QString() << 0 << "Sorry could not find requested file !\r\n%1"
                                      << -1;
        // Unreadable content in an .sfv also ends with 0, and its error starts with an error
        // number.
        QTest::newRow("no checksum file")
            << "words.sfv"
            << "just some words\n"
            << 0
            << "Error #-1 Unknown error -1\r\n\r\nError : The specified file is either not a valid SFV/MD5 file or a not supported one"
            << -1;
    }

    void commandLineStart()
    {
        QFETCH(QString, name);
        QFETCH(QString, content);
        QFETCH(int, exitCode);
        QFETCH(QString, error);
        QFETCH(int, page);
        // The path is built even when the file is not made, for the absent case.
        const std::string path = *m_files / name.toStdString();
        if (!content.isNull()) m_files->Write(name.toStdString(), content.toStdString());
        Window w({Q(path)});
        const std::optional<int> ended = w.Start();
        // -1 stands for the program running on.
        QCOMPARE(ended.value_or(-1), exitCode);
        const QString expected = error.contains(QStringLiteral("%1")) ? error.arg(Q(path)) : error;
        // Only the last error the host recorded is compared, or an empty string when none was
        // recorded.
        QCOMPARE(Q(w.Host.Errors.empty() ? "" : w.Host.Errors.back()), expected);
        if (ended) {
            // A file that cannot be loaded takes the window away before its error shows.
            QCOMPARE(w.Form.isVisible(), !error.startsWith(QStringLiteral("Error #")));
            return;
        }
        QCOMPARE(static_cast<int>(w.Page()), page);
        if (w.Page() == WizardPage::VerifyOptions) {
            QCOMPARE(w.Entries(), 3);
            // Started from a file, the wizard cannot go back.
            QVERIFY(!w.Find<QPushButton>("ButtonPrev")->isEnabled());
        }
    }

    void commandLineFileWithMissingEntries_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("ends");
        QTest::newRow("Ok") << "BitBtnOk" << false;
        QTest::newRow("Quit") << "BitBtnQuit" << true;
    }

    void commandLineFileWithMissingEntries()
    {
        QFETCH(QString, button);
        QFETCH(bool, ends);
        Window w({Q(m_files->Write("list.sfv", kSfvWithMissing))});
        // At a command-line start the missing-files window shows Quit. Quit ends the program,
        // while Ok goes on to the verify options.
        AnswerModal([button](QWidget* modal) {
            QVERIFY(modal->findChild<QWidget*>(QStringLiteral("BitBtnQuit"))->isVisible());
            ClickInModal(modal, button.toLatin1().constData());
        });
        const std::optional<int> ended = w.Start();
        QCOMPARE(ended.has_value(), ends);
        if (!ends) QCOMPARE(w.Page(), WizardPage::VerifyOptions);
    }

    void drops_data()
    {
        QTest::addColumn<QStringList>("files");  // made in the test folder
        QTest::addColumn<QString>("dropped");    // below the test folder
        QTest::addColumn<QString>("loaded");     // the chooser's file, below the test folder
        QTest::addColumn<QString>("statusText"); // of the error page, when it shows
        QTest::addColumn<QString>("error");      // the error box
        QTest::addColumn<bool>("next");
        QTest::newRow("a checksum file") << QStringList{"list.md5"} << "list.md5"
                                         << "list.md5"
                                         << ""
                                         << "" << true;
        // With one SFV and one MD5 file in the dropped folder, the SFV file is loaded.
        QTest::newRow("a folder with one SFV and one MD5 file") << QStringList{"sub/one.md5", "sub/one.sfv"} << "sub"
                                                                << "sub/one.sfv"
                                                                << ""
                                                                << "" << true;
        // Two SFV files are refused with a note on the error page, leaving the chooser empty.
        QTest::newRow("a folder with two SFV files")
            << QStringList{"sub/one.sfv", "sub/two.sfv"} << "sub"
            << ""
            << "Import not possible since there are more then 1 SFV / MD5 file in this directory !"
            << "" << false;
        // A file that is no checksum list gets an error box instead of a note.
        QTest::newRow("another file") << QStringList{} << "a.bin"
                                      << ""
                                      << ""
                                      << "You may only drop checksum files (SFV/MD5)" << false;
    }

    void drops()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, dropped);
        QFETCH(QString, loaded);
        QFETCH(QString, statusText);
        QFETCH(QString, error);
        QFETCH(bool, next);
        for (const QString& name : files) {
            // .md5 names get the MD5 layout and others the SFV one, and each list's folder gets an
            // a.bin so the list has a file to match.
            m_files->Write(name.toStdString(), name.endsWith(QStringLiteral(".md5")) ? kMd5 : kGoodSfv);
            m_files->Write(std::filesystem::path(name.toStdString()).parent_path() / "a.bin", "a");
        }
        Window w;
        w.Start();
        w.GoToOverview();
        w.Drop({Q(*m_files / dropped.toStdString())});
        // The flag is set for any drop onto the overview, whether or not it was accepted.
        QVERIFY(w.Prog.Run.Flags.FilesDropped);
        QCOMPARE(w.Chooser(), loaded.isEmpty() ? QString() : Q(*m_files / loaded.toStdString()));
        // There are entries exactly when a file was loaded.
        QCOMPARE(w.Entries() > 0, !loaded.isEmpty());
        if (!statusText.isEmpty()) {
            QCOMPARE(w.StatusPage(), static_cast<int>(OverviewStatus::Error));
            QCOMPARE(w.Text("LabelNotifyError"), statusText);
        }
        QCOMPARE(Q(w.Host.Errors.empty() ? "" : w.Host.Errors.back()), error);
        QCOMPARE(w.NextEnabled(), next);
    }

    void nothingToVerifyKeepsNextDisabled_data()
    {
        QTest::addColumn<QString>("dropped");
        QTest::newRow("a folder without checksum file") << "empty";
        QTest::newRow("a checksum file that lists nothing") << "comment.sfv";
    }

    void nothingToVerifyKeepsNextDisabled()
    {
        QFETCH(QString, dropped);
        std::filesystem::create_directory(*m_files / "empty");
        m_files->Write("comment.sfv", ";!SFV_COMMENT_START\r\nonly a comment\r\n;!SFV_COMMENT_END\r\n");
        Window w;
        w.Start();
        // On-request display keeps the comment-only list from opening its comment window.
        w.Prog.Config.Set<CommentDisplay>(Setting::CommentDisplay, CommentDisplay::OnRequest);
        w.GoToOverview();
        // A good list comes first, so the test shows that the later drop clears it.
        w.Drop({Q(m_files->Write("list.sfv", kGoodSfv))});
        QVERIFY(w.NextEnabled());
        w.Drop({Q(*m_files / dropped.toStdString())});
        QCOMPARE(w.Entries(), 0);
        QCOMPARE(w.Text("StaticTextAmountItems_SingleMode"), QStringLiteral("0 Files"));
        QVERIFY(!w.NextEnabled());
    }

    void dropsElsewhereOrDuringAJobChangeNothing()
    {
        // first's a.bin line carries a checksum that does not match, giving the job one bad entry
        // to ask about.
        const QString first = Q(m_files->Write("first.sfv", "a.bin 00000000\r\nb.bin E8B7BE43\r\nc.bin E8B7BE43\r\n"));
        const QString second = Q(m_files->Write("second.sfv", "a.bin E8B7BE43\r\n"));
        Window w;
        w.Start();
        // On the start page a drop is ignored and the flag stays unset.
        w.Drop({second});
        QVERIFY(!w.Prog.Run.Flags.FilesDropped);

        w.GoToOverview();
        w.Drop({first});
        QCOMPARE(w.Entries(), 3);
        // On to the verify options: the File Overview's drops are not for this page.
        w.Click("ButtonNext");
        QCOMPARE(w.Page(), WizardPage::VerifyOptions);
        w.Drop({second});
        QCOMPARE(w.Page(), WizardPage::VerifyOptions);
        QCOMPARE(w.Chooser(), first);

        // The bad entry's question holds the job until it is answered, so the drop comes while
        // the job runs.
        w.Prog.Config.Set<BadFileAction>(Setting::BadFileAction, BadFileAction::ConfirmDelete);
        bool droppedDuringJob = false;
        QTimer duringJob;
        duringJob.setInterval(10);
        // Polls every 10 ms while the job runs. It drops once, then answers No to each delete
        // question so the job can finish.
        connect(&duringJob, &QTimer::timeout, [&] {
            if (!w.Form.JobRunning()) return;
            if (!droppedDuringJob) w.Drop({second});
            droppedDuringJob = true;
            PressDeleteFileNo(w.Prog.Run);
        });
        duringJob.start();
        // Next starts the job and returns once it has finished, with the timer's ticks running in
        // the meantime.
        w.Click("ButtonNext");
        duringJob.stop();
        QVERIFY(droppedDuringJob);
        QCOMPARE(w.Page(), WizardPage::Summary);
        QCOMPARE(w.Chooser(), first);
        QCOMPARE(w.Entries(), 3);
    }

    // Each chooser of the File Overview opens where the user last chose with it, also in a new
    // window that reads the place from the configuration file.
    void theChoosersOpenWhereTheUserLastChose_data()
    {
        QTest::addColumn<bool>("verify");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("reopensIn");
        QTest::newRow("checksum file") << true << "ButtonSelectChecksumFile"
                                       << "deep/list.sfv"
                                       << "deep";
        QTest::newRow("directory") << false << "ButtonSelectDirectory"
                                   << "deep"
                                   << "deep";
    }

    void theChoosersOpenWhereTheUserLastChose()
    {
        QFETCH(bool, verify);
        QFETCH(QString, button);
        QFETCH(QString, chosen);
        QFETCH(QString, reopensIn);
        // deep gets its own three files and list, so both tasks have something to load there.
        for (const char* name : {"deep/a.bin", "deep/b.bin", "deep/c.bin"}) m_files->Write(name, "a");
        m_files->Write("deep/list.sfv", kGoodSfv);
        const QString chosenPath = Q(*m_files / chosen.toStdString());
        const QString expected = Q(*m_files / reopensIn.toStdString());
        {
            Window w;
            w.Start();
            w.GoToOverviewOf(verify);
            AnswerModal([&chosenPath](QWidget* modal) {
                auto* dialog = qobject_cast<QFileDialog*>(modal);
                QVERIFY(dialog);
                dialog->selectFile(chosenPath);
                QMetaObject::invokeMethod(dialog, "accept");
            });
            w.Click(button.toLatin1().constData());
            QCOMPARE(w.Entries(), 3);
            w.Form.close();
        }
        Window again;
        again.Start();
        again.GoToOverviewOf(verify);
        QString opened;
        CancelNextChooser(opened);
        again.Click(button.toLatin1().constData());
        // For a list the folder of the chosen file was remembered, and for a directory the
        // directory itself.
        QCOMPARE(opened, expected);
    }

    // A path typed into a field and entered is loaded as if chosen; one that is not there is
    // named in the error area, and Enter stays on the page.
    void aTypedPathIsLoaded_data()
    {
        QTest::addColumn<bool>("verify");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("entries");
        QTest::addColumn<QString>("error");
        QTest::newRow("checksum file") << true << "list.sfv" << 3 << "";
        // An empty typed name stands for the test folder itself.
        QTest::newRow("folder holding the checksum file") << true << "" << 3 << "";
        QTest::newRow("directory") << false << "" << 3 << "";
        QTest::newRow("no such file") << true << "gone.sfv" << 0 << "File not found :";
        QTest::newRow("no such directory") << false << "gone" << 0 << "Directory not found :";
        // A file's path in the directory field counts as a missing directory.
        QTest::newRow("a file for a directory") << false << "a.bin" << 0 << "Directory not found :";
    }

    void aTypedPathIsLoaded()
    {
        QFETCH(bool, verify);
        QFETCH(QString, typed);
        QFETCH(int, entries);
        QFETCH(QString, error);
        m_files->Write("list.sfv", kGoodSfv);
        const QString path = typed.isEmpty() ? Q(m_files->Path()) : Q(*m_files / typed.toStdString());
        const char* field = verify ? "FileNameEditSelectChecksumFile" : "DirectoryEditSelectDirectory";
        Window w;
        w.Start();
        w.GoToOverviewOf(verify);
        w.TypePath(field, path);
        QCOMPARE(w.Page(), WizardPage::FileOverview);
        QCOMPARE(w.Entries(), entries);
        QCOMPARE(w.NextEnabled(), error.isEmpty());
        QCOMPARE(w.StatusPage() == static_cast<int>(OverviewStatus::Error), !error.isEmpty());
        // The error text is the reason, a newline, and then the path as typed.
        if (!error.isEmpty()) QCOMPARE(w.Text("LabelNotifyError"), error + QLatin1Char('\n') + path);
        // Loaded, the field shows what is loaded: Enter goes on as Next does.
        if (error.isEmpty()) {
            // Return on a field whose text is already loaded moves on as Next does.
            QTest::keyClick(w.Find<QLineEdit>(field), Qt::Key_Return);
            QCOMPARE_NE(w.Page(), WizardPage::FileOverview);
        }
    }

    // A mistyped path after a loaded one leaves nothing of the old list to go on with.
    void aWrongTypedPathReplacesTheLoadedList()
    {
        Window w;
        w.Start();
        w.GoToOverviewOf(false);
        w.TypePath("DirectoryEditSelectDirectory", Q(m_files->Path()));
        QCOMPARE(w.Entries(), 3);
        // Appending -gone gives a folder that does not exist.
        w.TypePath("DirectoryEditSelectDirectory", Q(m_files->Path() + "-gone"));
        QCOMPARE(w.Entries(), 0);
        QVERIFY(!w.NextEnabled());
        QCOMPARE(w.Text("StaticTextAmountItems_SingleMode"), QStringLiteral("0 Files"));
    }

    // The fourth MD5 layout lists the folder again: a path typed but not entered is what the
    // field shows, and is taken as entered.
    void aListingAgainTakesTheTypedPath()
    {
        Window w;
        w.Start();
        // The setting is on before entering the wizard, so the checksum type page can offer
        // RadioMD5V4.
        w.Prog.Config.Set<bool>(Setting::OfferMd5Layout4, true);
        w.GoToOverviewOf(false);
        w.TypePath("DirectoryEditSelectDirectory", Q(m_files->Path()));
        QCOMPARE(w.Entries(), 3);
        const QString gone = Q(m_files->Path() + "-gone");
        auto* field = w.Find<QLineEdit>("DirectoryEditSelectDirectory");
        field->selectAll();
        // Typed without Return, so the field shows the missing path while the tree still holds the
        // loaded list.
        QTest::keyClicks(field, gone);
        w.Click("ButtonPrev");
        QCOMPARE(w.Page(), WizardPage::ChecksumType);
        w.Find<QRadioButton>("RadioMD5V4")->click();
        // Coming back with layout 4 lists the folder again from the field's text, which names no
        // folder, so the tree is emptied.
        w.Click("ButtonNext");
        QCOMPARE(w.Page(), WizardPage::FileOverview);
        QCOMPARE(w.Text("LabelNotifyError"), QStringLiteral("Directory not found :\n") + gone);
        QCOMPARE(w.Entries(), 0);
    }

private:
    // init renews both before every test; m_files holds the three test files.
    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<TempDir> m_files;
};

QTEST_MAIN(FileOverviewTest)
#include "tst_fileoverview.moc"
