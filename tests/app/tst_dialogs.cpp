/*
 * Drives the filter-list, filter-help and properties dialogs, and the remembered-folder chooser,
 * through their real modal loops, with a fresh configuration home and Program for each test. Each
 * test queues its steps with Soon before calling the blocking Run or ShowNodeProperties, so those
 * steps execute inside the modal window. The steps click controls by object name and answer nested
 * input boxes or file choosers by queuing again, then close the window. Afterwards the test checks
 * the result code, the dialog's list and what reached the configuration.
 */
#include "support/AnswerModal.h"
#include "support/ConfigHomeForWindows.h"
#include "support/LanguageHost.h"
#include "support/RecordingQtHost.h"
#include "support/TempDir.h"
#include "dialogs/RememberedFolder.h"
#include "overview/FilterHelpDialog.h"
#include "icons/ImageList.h"
#include "overview/PropertiesDialog.h"
#include "overview/SkipListDialog.h"
#include "program/Program.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <functional>

namespace {

// Runs `step` as soon as the event loop turns, which is inside the modal window opened next;
// nothing runs if `context` is gone by then.
void Soon(QObject* context, std::function<void()> step)
{
    // The context form of singleShot ties the timer to context, so deleting the dialog first drops
    // the step. A step queued from inside another step runs in the next nested loop, which is how
    // it reaches a window opened by that step's own click.
    QTimer::singleShot(0, context, std::move(step));
}

// Looks a child up by object name anywhere below window. The result may be null, and callers that
// dereference it depend on the name being right; the warning names the control in the test log.
template <typename T> T* Find(QWidget& window, const char* name)
{
    auto* widget = window.findChild<T*>(QString::fromLatin1(name));
    if (!widget) qWarning("no control named %s", name);
    return widget;
}

// Going through QAbstractButton reaches push buttons and check boxes alike. click() emits its
// signals at once, so any modal window a handler opens runs and closes before this returns.
void Click(QWidget& window, const char* name)
{
    Find<QAbstractButton>(window, name)->click();
}

// Answers the input box the next click opens with `text`; its caption and prompt are kept.
void AnswerInput(QWidget& owner, const QString& text, QStringList* asked = nullptr)
{
    // The step is queued before the click that opens the box, so it runs inside the box's own
    // loop. When asked is given, it receives the caption, the prompt and the prefilled text in
    // that order, and each later box overwrites it.
    Soon(&owner, [text, asked] {
        // activeModalWidget is the innermost modal window, so this picks the input box and not the
        // dialog beneath it.
        auto* input = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        // QVERIFY inside a lambda only returns from the lambda, not from the test function that
        // queued it.
        QVERIFY(input);
        if (asked) *asked = {input->windowTitle(), input->labelText(), input->textValue()};
        input->setTextValue(text);
        input->accept();
    });
}

// A picture per slot, each of its own colour, so that a test can tell which slot a label shows.
ImageList ColouredImages()
{
    ImageList images;
    for (int slot = 0; slot < images.Count(); ++slot) {
        QPixmap picture(kIconSize, kIconSize);
        // Hues step by 10 per slot, so slot 8 is hue 80 and slot 24 is hue 240, and the two
        // pictures the properties test compares differ.
        picture.fill(QColor::fromHsv(slot * 10, 255, 255));
        images.Replace(slot, picture);
    }
    return images;
}

QColor Colour(const QPixmap& picture)
{
    // Only the centre pixel is read, which is enough because each picture is filled with a single
    // colour.
    return picture.toImage().pixelColor(kIconSize / 2, kIconSize / 2);
}

} // namespace

// The same RecordingQtHost serves every test, while init replaces the configuration home and the
// Program before each one, so settings written by one test do not reach the next.
class DialogsTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // The home is replaced before the Program is built, so LoadSettingsAtStartup reads the
        // new, empty folder. Replacing the unique_ptr deletes the previous QTemporaryDir and with
        // it the previous test's folder.
        m_home = std::make_unique<QTemporaryDir>();
        UseConfigHome(*m_home);
        m_program = std::make_unique<Program>(m_host);
        LoadSettingsAtStartup(m_program->Config, m_program->Lang, m_program->Startup);
        // The texts come from the message defaults, not from a language file; the German test
        // fills them from its language instead.
        m_program->Messages.SetDefaultTexts();
    }

    // One row per list kind, naming that kind's list widget and enabling check box and the caption
    // and prompt the input box must show.
    void skipListIsEditedAndStored_data()
    {
        QTest::addColumn<SkipListKind>("kind");
        QTest::addColumn<QString>("listName");
        QTest::addColumn<QString>("switchName");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("prompt");
        QTest::newRow("directories") << SkipListKind::Directories << "ListBoxSkip"
                                     << "CheckBoxSkiplistEnabled"
                                     << "Filterlist - Directorys"
                                     << "Name of the directory which should be filtered (eg: Sample)";
        QTest::newRow("files") << SkipListKind::Files << "ListBoxFilter"
                               << "CheckBoxFilterlistenabled"
                               << "Filterlist - Files"
                               << "Filename or extension for the filter (eg *. txt / *. nfo / Myfile.txt)";
    }

    void skipListIsEditedAndStored()
    {
        QFETCH(SkipListKind, kind);
        QFETCH(QString, listName);
        QFETCH(QString, switchName);
        QFETCH(QString, caption);
        QFETCH(QString, prompt);
        SkipListDialog dialog(*m_program, kind);
        // In a fresh home LoadList finds nothing stored, and every expectation below starts from
        // that empty list.
        dialog.LoadList();
        QVERIFY(dialog.List().empty());
        QCOMPARE(dialog.windowTitle(), caption);
        auto* list = dialog.findChild<QListWidget*>(listName);
        auto* on = dialog.findChild<QCheckBox*>(switchName);
        QVERIFY(list && on);
        // Reads the list back from the configuration, so the checks see what was stored rather
        // than the dialog's own copy.
        const auto stored = [this, kind] {
            std::vector<std::string> entries;
            LoadSkipList(m_program->Config, kind, entries);
            return entries;
        };
        // Adding a and b and then editing row 0 to c gives c, b, because the edit replaces the
        // entry in place and keeps the order.
        const std::vector<std::string> expected{"c", "b"};

        // Switched on, two entries added, an empty answer ignored, the first one edited.
        QStringList asked;
        // Panel1 stays disabled until the switch is on. Each add queues its answer before clicking
        // Add, and the third, empty answer adds nothing.
        Soon(&dialog, [&] {
            QVERIFY(!Find<QWidget>(dialog, "Panel1")->isEnabled());
            on->click();
            QVERIFY(Find<QWidget>(dialog, "Panel1")->isEnabled());
            for (const char* entry : {"a", "b", ""}) {
                AnswerInput(dialog, QString::fromLatin1(entry), &asked);
                Click(dialog, "ButtonAdd");
            }
            // With no row selected Edit is disabled, so row 0 must be selected before editing.
            QVERIFY(!Find<QPushButton>(dialog, "ButtonEdit")->isEnabled());
            list->setCurrentRow(0);
            AnswerInput(dialog, QStringLiteral("c"), &asked);
            Click(dialog, "ButtonEdit");
            Click(dialog, "ButtonOk");
        });
        QCOMPARE(dialog.Run(), SkipListDialogResult::Accepted);
        // asked holds the last box only, the edit one, whose prefilled text is a, the entry being
        // edited.
        QCOMPARE(asked, (QStringList{QStringLiteral("Add / Edit filter"), prompt, "a"}));
        QCOMPARE(dialog.List(), expected);
        QCOMPARE(stored(), expected);
        QVERIFY(SkipListEnabled(m_program->Config, kind));

        // A deleted entry asks for the tree to be built anew, though the list is still in force.
        Soon(&dialog, [&] {
            // Row 1 is b, so the delete leaves c. Afterwards no row is selected and Delete
            // disables itself.
            list->setCurrentRow(1);
            Click(dialog, "ButtonDelete");
            QVERIFY(!Find<QPushButton>(dialog, "ButtonDelete")->isEnabled());
            Click(dialog, "ButtonOk");
        });
        QCOMPARE(dialog.Run(), SkipListDialogResult::Rebuild);
        QCOMPARE(stored(), std::vector<std::string>{"c"});

        // So does a list switched off.
        Soon(&dialog, [&] {
            // The switch is still on from the first run, because the same dialog object keeps its
            // state across runs.
            QVERIFY(on->isChecked());
            on->click();
            Click(dialog, "ButtonOk");
        });
        QCOMPARE(dialog.Run(), SkipListDialogResult::Rebuild);
        QVERIFY(!SkipListEnabled(m_program->Config, kind));

        // Cancel forgets what was added and writes nothing.
        Soon(&dialog, [&] {
            // Switching on and adding x shows two rows. After Cancel the list widget holds only
            // the stored c again, and the switch stays off in the configuration.
            on->click();
            AnswerInput(dialog, QStringLiteral("x"));
            Click(dialog, "ButtonAdd");
            QCOMPARE(list->count(), 2);
            Click(dialog, "ButtonCancel");
        });
        QCOMPARE(dialog.Run(), SkipListDialogResult::Cancelled);
        QCOMPARE(dialog.List(), std::vector<std::string>{"c"});
        QCOMPARE(list->count(), 1);
        QCOMPARE(stored(), std::vector<std::string>{"c"});
        QVERIFY(!SkipListEnabled(m_program->Config, kind));
    }

    // Browse adds a folder's name without its extension, or a file's extension.
    void browseAddsAnEntry()
    {
        TempDir files;
        std::filesystem::create_directory(files / "Sample.old");
        files.Write("Movie.NFO", "x");
        // ChecksumFileFolder points at the temporary folder, which holds both chosen paths.
        m_program->Run.Checksums.ChecksumFileFolder = files.Path() + "/";
        struct Case {
            SkipListKind Kind;
            std::string Chosen;
            std::vector<std::string> Added;
        };
        // Worked cases: Sample.old is added as Sample, with everything from the last dot dropped,
        // and Movie.NFO is added as *.nfo, lowercased behind a star.
        const Case cases[] = {{SkipListKind::Directories, files / "Sample.old", {"Sample"}},
                              {SkipListKind::Files, files / "Movie.NFO", {"*.nfo"}}};
        for (const Case& c : cases) {
            SkipListDialog dialog(*m_program, c.Kind);
            std::vector<std::string> added;
            // The outer step runs inside the filter dialog. It turns the switch on, then queues
            // the inner step before clicking Browse, so the inner step runs inside the file
            // chooser. added is read after Browse returns and before Cancel discards the entry.
            Soon(&dialog, [&] {
                // A findChild with no name returns a check box of the dialog, which these tests
                // treat as its enabling switch.
                dialog.findChild<QCheckBox*>()->click();
                Soon(&dialog, [&c] {
                    auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                    QVERIFY(chooser);
                    chooser->selectFile(QString::fromStdString(c.Chosen));
                    // accept is invoked by name through the meta-object system, which reaches the
                    // slot without needing a handle on the chooser's buttons.
                    QMetaObject::invokeMethod(chooser, "accept");
                });
                Click(dialog, "ButtonBrowse");
                added = dialog.List();
                Click(dialog, "ButtonCancel");
            });
            dialog.Run();
            QCOMPARE(added, c.Added);
        }
    }

    void infoShowsTheFilterHelp()
    {
        // Both kinds show the same help text, which is checked by its start and its end.
        for (const SkipListKind kind : {SkipListKind::Directories, SkipListKind::Files}) {
            SkipListDialog dialog(*m_program, kind);
            QString help;
            Soon(&dialog, [&] {
                dialog.findChild<QCheckBox*>()->click();
                // Queued from inside the filter dialog, so it runs within the help window that
                // BitBtnInfo opens. Text is read before the window's own Ok closes it.
                Soon(&dialog, [&help] {
                    auto* window = qobject_cast<FilterHelpDialog*>(QApplication::activeModalWidget());
                    QVERIFY(window);
                    QCOMPARE(window->windowTitle(), QStringLiteral("Information"));
                    help = window->Text();
                    Click(*window, "ButtonOk");
                });
                Click(dialog, "BitBtnInfo");
                Click(dialog, "ButtonCancel");
            });
            dialog.Run();
            QVERIFY(help.startsWith(QStringLiteral("This filter list holds the files")));
            QVERIFY(help.endsWith(QStringLiteral("will not get processed.\n\nExample for a filtered out file : *.txt "
                                                 "or *.nfo\n\nExample for a filtered out directory : Sample")));
        }
    }

    // Rows cover the folder page, ordinary files and the missing-file page. notePicture is the
    // image slot expected beside the note, or -1 when the note image must be hidden.
    void propertiesFollowTheRecord_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("enterable");
        QTest::addColumn<bool>("missing");
        QTest::addColumn<QString>("shownName");
        QTest::addColumn<QString>("kindText");
        QTest::addColumn<QString>("note");
        QTest::addColumn<int>("notePicture");
        // A folder that may not be entered says so first, even when it may be read and written.
        QTest::newRow("folder not enterable") << true << "Sample.old" << false << false << "Sample"
                                              << "Directory / Folder"
                                              << "Directory access denied (No permission)" << 24;
        QTest::newRow("readable writable file") << false << "a.rar" << false << false << "a.rar"
                                                << "Archive / Compressed"
                                                << "" << -1;
        // A name with no extension gets an empty kind text.
        QTest::newRow("ordinary file") << false << "README" << false << false << "README"
                                       << ""
                                       << "" << -1;
        // Audio and video of today's formats are named as such, not left without a kind.
        QTest::newRow("flac file") << false << "song.flac" << false << false << "song.flac"
                                   << "Audio File (mp3/wav/ogg ...)"
                                   << "" << -1;
        QTest::newRow("ogg file") << false << "song.OGG" << false << false << "song.OGG"
                                  << "Audio File (mp3/wav/ogg ...)"
                                  << "" << -1;
        QTest::newRow("webm file") << false << "clip.webm" << false << false << "clip.webm"
                                   << "Video File (mpg/avi ...)"
                                   << "" << -1;
        QTest::newRow("missing file") << false << "gone.avi" << false << true << "gone.avi"
                                      << "Video File (mpg/avi ...)"
                                      << "" << -1;
    }

    void propertiesFollowTheRecord()
    {
        QFETCH(bool, folder);
        QFETCH(QString, name);
        QFETCH(bool, enterable);
        QFETCH(bool, missing);
        QFETCH(QString, shownName);
        QFETCH(QString, kindText);
        QFETCH(QString, note);
        QFETCH(int, notePicture);
        TempDir files;
        JobEntry entry;
        entry.IsFolder = folder;
        // A missing file is neither readable nor writable, and any other entry is both.
        entry.Readable = entry.Writable = !missing;
        entry.Enterable = enterable;
        entry.FileMissing = missing;
        // The size as the entry's look found it, shown by the size setting.
        entry.Size = 1;
        // Facts follows the flags: Missing first, then Folder, otherwise File.
        entry.Facts = missing ? EntryFacts::Missing : folder ? EntryFacts::Folder : EntryFacts::File;
        // A folder's Name is its full path inside the temporary folder. A file keeps a bare Name
        // and gets its folder, with a trailing slash, in FilePath. Both cases show folderShown as
        // the path.
        if (folder) {
            entry.Name = files / name.toStdString();
            std::filesystem::create_directory(entry.Name);
        } else {
            entry.Name = name.toStdString();
            entry.FilePath = files.Path() + "/";
            // A missing file is never written, so nothing exists on disk for it.
            if (!missing) files.Write(entry.Name, "a");
        }
        const QString folderShown = QString::fromStdString(files.Path() + "/");
        // The dialog is given a pointer to images, which is declared before the dialog and so
        // outlives it.
        const ImageList images = ColouredImages();
        PropertiesDialog dialog(*m_program, &images);
        // Runs inside the modal loop of ShowNodeProperties, checks the page chosen for the record
        // and its labels, then closes the dialog with BitBtn1.
        Soon(&dialog, [&] {
            const auto text = [&dialog](const char* label) { return Find<QLabel>(dialog, label)->text(); };
            const auto picture = [&dialog](const char* label) { return Colour(Find<QLabel>(dialog, label)->pixmap()); };
            auto* page = Find<QStackedWidget>(dialog, "PageControl1");
            if (missing) {
                QCOMPARE(page->currentWidget()->objectName(), QStringLiteral("TabSheetFileNotFound"));
                QCOMPARE(Find<QLineEdit>(dialog, "EditName2")->text(), shownName);
                QCOMPARE(text("LabeFilePath2"), folderShown);
                QCOMPARE(text("LabelFileType2"), kindText);
                QCOMPARE(text("LabelFileMissing"), QStringLiteral("< This file is missing >"));
                // Slot 8 is the picture expected for a missing file; the distinct colours from
                // ColouredImages tell it apart from the other slots.
                QCOMPARE(picture("ImageFileMissing"), Colour(images.Picture(8)));
            } else {
                QCOMPARE(page->currentWidget()->objectName(), QStringLiteral("TabSheetDefaultProperties"));
                QCOMPARE(Find<QLineEdit>(dialog, "EditName")->text(), shownName);
                QCOMPARE(text("LabeFilePath"), folderShown);
                QCOMPARE(text("LabelFileType"), kindText);
                // A size of 1 is shown as 1.0 Byte, and trimming ignores any padding around it.
                QCOMPARE(text("LabeFileSiize").trimmed(), QStringLiteral("1.0 Byte"));
                QCOMPARE(text("Labelinformation"), note);
                // isVisibleTo judges the label relative to the dialog, so the check holds whether
                // or not the dialog itself is on screen.
                QCOMPARE(Find<QLabel>(dialog, "aImage")->isVisibleTo(&dialog), notePicture >= 0);
                if (notePicture >= 0) QCOMPARE(picture("aImage"), Colour(images.Picture(notePicture)));
                // A file's own date; a folder keeps the placeholders.
                QCOMPARE(text("LabelChangeDate") == QStringLiteral("??.??.??"), folder);
            }
            auto* execute = Find<QCheckBox>(dialog, "cbExecute");
            // The enter box is shown only for folders, and its tick mirrors Enterable.
            QCOMPARE(execute->isVisibleTo(&dialog), folder);
            QCOMPARE(execute->isChecked(), enterable);
            // The boxes show the record and cannot be changed.
            auto* reading = Find<QCheckBox>(dialog, "cbReading");
            const bool readable = reading->isChecked();
            QCOMPARE(readable, !missing);
            // Clicking a box that only displays the record must leave its state unchanged.
            reading->click();
            QCOMPARE(reading->isChecked(), readable);
            Click(dialog, "BitBtn1");
        });
        // Opens the dialog modally and returns once BitBtn1 has closed it, so the caption is read
        // afterwards.
        dialog.ShowNodeProperties(entry);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Poperties"));
    }

    // The shipped German file holds every text the dialogs ask for.
    void germanFileHasTheDialogTexts()
    {
        // In the usual POSIX locale lookup LC_ALL and LC_MESSAGES outrank LANG, so they are
        // cleared to let LANG decide.
        qunsetenv("LC_ALL");
        qunsetenv("LC_MESSAGES");
        qputenv("LANG", "de_DE.UTF-8");
        // A first start on a German desktop chooses the German file.
        QTemporaryDir home;
        // A separate, empty configuration home makes this a first start, whatever init loaded.
        qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
        LanguageHost host;
        Program program(host);
        LoadSettingsAtStartup(program.Config, program.Lang, program.Startup);
        QVERIFY(program.Lang.LanguageLoaded);
        program.Messages.FillMessageTexts(program.Lang);
        QStringList captions;
        // look queues a step that records the caption and rejects the dialog, so each one closes
        // as soon as it opens.
        const auto look = [&captions](QDialog& dialog) {
            Soon(&dialog, [&] {
                captions << dialog.windowTitle();
                dialog.reject();
            });
        };
        // An int thrown while the dialogs run is caught here, so the missing keys and the captions
        // gathered so far are still reported below.
        try {
            for (const SkipListKind kind : {SkipListKind::Directories, SkipListKind::Files}) {
                SkipListDialog dialog(program, kind);
                look(dialog);
                dialog.Run();
            }
            JobEntry entry;
            entry.IsFolder = true;
            // m_home's path exists and is a folder, so the dialog fills the default page and its
            // kind label can be read in German.
            entry.Name = m_home->path().toStdString();
            PropertiesDialog dialog(program, nullptr);
            look(dialog);
            dialog.ShowNodeProperties(entry);
            QCOMPARE(Find<QLabel>(dialog, "LabelFileType")->text(), QStringLiteral("Verzeichnis / Ordner"));
        } catch (int) {
        }
        QString missing;
        for (const std::string& key : host.MissingKeys) missing += QString::fromStdString(key) + QLatin1Char(' ');
        // Every collected key is listed in the failure message, space-separated.
        QVERIFY2(missing.isEmpty(), qPrintable("missing: " + missing));
        QCOMPARE(captions, (QStringList{QStringLiteral("Filterliste - Verzeichnisse"),
                                        QStringLiteral("Filterliste - Dateien"), QStringLiteral("Eigenschaften")}));
    }

    // A chooser opens in the folder its kind remembers: a file chosen by its folder, a folder gone
    // by the nearest one above it. A cancelled chooser remembers nothing, and the other kinds keep
    // their own folders.
    void aChooserOpensWhereItsKindLastChose_data()
    {
        // opensIn is where the chooser must open. removed names a folder deleted after it was
        // remembered, or is empty.
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("removed");
        QTest::addColumn<QString>("opensIn");
        QTest::newRow("a folder") << "a/b"
                                  << ""
                                  << "a/b";
        QTest::newRow("a file, by its folder") << "a/b/report.csv"
                                               << ""
                                               << "a/b";
        QTest::newRow("a folder that is gone") << "a/b"
                                               << "a/b"
                                               << "a";
    }

    void aChooserOpensWhereItsKindLastChose()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, removed);
        QFETCH(QString, opensIn);
        TempDir files;
        files.Write("a/b/report.csv", "x");
        const QString base = QString::fromStdString(files.Path()) + QLatin1Char('/');
        ConfigStore& config = m_program->Config;
        // For a file the folder holding it is stored, and for a folder the folder itself. The
        // final check shows the chooser does not change this value.
        RememberFolderOf(config, Setting::RecentReportFolder, base + chosen);
        // The deleted a/b stays stored, and the chooser opens in a, the nearest folder above it
        // that still exists.
        if (!removed.isEmpty()) QVERIFY(QDir(base + removed).removeRecursively());
        QString opened;
        // CancelNextChooser records the folder the next chooser opens in and cancels it, so the
        // call below returns an empty string.
        CancelNextChooser(opened);
        QCOMPARE(ChooseFileAtRememberedFolder(nullptr, config, Setting::RecentReportFolder, QStringLiteral("Save"),
                                              QString()),
                 QString());
        QCOMPARE(opened, base + opensIn);
        const QString stored = QString::fromStdString(config.Find<std::string>(Setting::RecentReportFolder).value());
        // Worked: a/b/report.csv stores a/b, and a/b stores a/b even when that folder has been
        // removed, because the cancelled chooser writes nothing.
        QCOMPARE(stored, base + (chosen.endsWith(QLatin1String(".csv")) ? QStringLiteral("a/b") : chosen));
        // A different kind's folder setting stays unset.
        QCOMPARE(config.Find<std::string>(Setting::RecentCommentFolder), std::nullopt);
    }

private:
    // m_host is declared before m_program, which is built on it, so the program is destroyed
    // first.
    RecordingQtHost m_host;
    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<Program> m_program;
};

QTEST_MAIN(DialogsTest)
#include "tst_dialogs.moc"
