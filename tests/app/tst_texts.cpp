/*
 * Checks where the main window gets its texts and icons: from the German language file chosen by
 * the desktop's LANG, from a language file named in the configuration, from the window's built-in
 * texts when no file is loaded, and from an icon list whose pictures are told apart by colour. In
 * init each test gets a fresh temporary configuration home, so a language file or configuration
 * written by one test does not carry into the next. ApplyTexts wraps ApplyMainWindowTexts and
 * reports the keys that the LanguageHost recorded as missing.
 */
#include "support/ConfigHomeForWindows.h"
#include "support/LanguageHost.h"
#include "support/RecordingQtHost.h"
#include "icons/ImageList.h"
#include "shell/MainWindow.h"
#include "shell/MainWindowTexts.h"
#include "program/Program.h"
#include "settings/ConfigPaths.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <fstream>
#include <sstream>

namespace {

template <typename Control> Control* Find(QWidget& window, const char* name)
{
    // A control that is not found is logged by name before the null return, so a failing test
    // shows which control it was.
    auto* control = window.findChild<Control*>(QString::fromLatin1(name));
    if (!control) qWarning("no control named %s", name);
    return control;
}

// Applies the texts; false (with the missing keys in `missing`) when the program would end.
bool ApplyTexts(MainWindow& form, Program& program, LanguageHost& host, QString& missing)
{
    // An int thrown by ApplyMainWindowTexts is swallowed here; whether texts were missing is then
    // judged from the keys the host collected, not from the exception.
    try {
        ApplyMainWindowTexts(form, program.Lang, program.Messages);
    } catch (int) {
    }
    for (const std::string& key : host.MissingKeys) missing += QString::fromStdString(key) + QLatin1Char(' ');
    return host.MissingKeys.empty();
}

} // namespace

class TextsTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // A new directory for each test, so each one starts with no configuration file and no
        // language file.
        m_home = std::make_unique<QTemporaryDir>();
        UseConfigHome(*m_home);
    }

    // A German desktop starts with the shipped German file, which holds every text the window
    // and the message table ask for.
    void germanDesktopGetsAGermanWindow()
    {
        // LANG is set before the program is built, so the startup load sees a German desktop; the
        // variable stays set in the process for the tests that follow.
        qputenv("LANG", "de_DE.UTF-8");
        LanguageHost host;
        Program program(host);
        MainWindow form(program);
        // The startup load is called directly, without showing the window, so the texts reach the
        // controls only through ApplyTexts below.
        LoadSettingsAtStartup(program.Config, program.Lang, program.Startup);
        QVERIFY(program.Lang.LanguageLoaded);
        QVERIFY(program.Lang.FilePath().ends_with("/quorvane-german.nls"));

        QString missing;
        QVERIFY2(ApplyTexts(form, program, host, missing), qPrintable("missing: " + missing));
        QCOMPARE(Find<QPushButton>(form, "ButtonNext")->text(), QStringLiteral("&Weiter"));
        QCOMPARE(Find<QMenu>(form, "MenuItemFile")->title(), QStringLiteral("&Datei"));
        QCOMPARE(Find<QLabel>(form, "LabelPage1_Caption")->text(), QStringLiteral("Art der Prüfsummendatei"));
        QCOMPARE(Find<QRadioButton>(form, "RadioGroupMultiSelectTask_Item3")->text(),
                 QStringLiteral("Nach fehlenden Dateien suchen"));
        QCOMPARE(Find<QLabel>(form, "LabelPage30_Caption")->text(), QStringLiteral("Timer-Steuerung"));
        QCOMPARE(Find<QComboBox>(form, "ComboBox1")->itemText(0), QStringLiteral("SFV-Datei"));
        QCOMPARE(Find<QPushButton>(form, "BitBtnStartTimer")->toolTip(), QStringLiteral("Aktiviert den Timer"));
        // A field without text of its own is called what its label says.
        QCOMPARE(Find<QSpinBox>(form, "SpinEditTimerInterval")->accessibleName(),
                 QStringLiteral("Prüfintervall des Timers (in Sekunden)"));
        QCOMPARE(program.Messages.Text(Msg::BtnNo), std::string("&Nein"));
        QCOMPARE(program.Messages.Page1.LabelPage1_Caption_common, std::string("Dateiübersicht"));
        QCOMPARE(program.Messages.Dialogs.ChecksumFileDialogTitle, std::string("Datei auswählen"));
    }

    // Sections and keys in any letter case; "@" breaks a text's line but stays in a list item.
    void languageFileReplacesTexts()
    {
        const QString path = m_home->path() + "/own.nls";
        std::ostringstream file;
        // Mixed-case section and key names check that lookup ignores letter case. Item #1 of the
        // choice box keeps its @, while item 1 of page 0 turns @ into a line break. A caption of
        // 300 characters checks the cut to 255.
        file << "[notebook-page#19]\ncomboboxITEM#0=Eins\nComboboxItem#1=Zwei@Drei\nComboboxItem#2=Vier\n"
             << "[MAINMENU]\nsubmenushortcut=Ctrl+E\n"
             << "[Notebook-Page#0]\nITEM#1=Neu@anlegen\n"
             << "[Notebook-Page#1]\nLabelPage1_Caption_common=" << std::string(300, 'x') << "\n";
        // The rest from the German file, whose own choice-box items would lengthen the list.
        std::ifstream german(GermanLanguageFilePath());
        // Lines starting with ComboboxItem# are dropped from the copied German file, so the choice
        // box ends up with exactly the three items written above.
        for (std::string line; std::getline(german, line);)
            if (!line.starts_with("ComboboxItem#")) file << line << "\n";
        std::ofstream(path.toStdString()) << file.str();
        QDir(m_home->path()).mkpath(QStringLiteral("quorvane"));
        // The configuration points the language setup at the written file, so OpenLanguageFile
        // loads that file rather than one chosen by the desktop.
        std::ofstream(ConfigFilePath()) << "[Language-Setup]\nItemIndex=2\nFilename=" << path.toStdString() << "\n";

        LanguageHost host;
        Program program(host);
        MainWindow form(program);
        program.Lang.OpenLanguageFile();
        QVERIFY(program.Lang.LanguageLoaded);
        auto* task = Find<QGroupBox>(form, "RadioGroupSelectTask");
        // The radio buttons are counted before the texts are applied, so the later comparison
        // shows that the texts renamed the buttons and added none.
        const qsizetype items = task->findChildren<QRadioButton*>().size();
        QString missing;
        QVERIFY2(ApplyTexts(form, program, host, missing), qPrintable("missing: " + missing));

        auto* combo = Find<QComboBox>(form, "ComboBox1");
        QCOMPARE(combo->count(), 3);
        QCOMPARE(combo->itemText(1), QStringLiteral("Zwei@Drei"));
        QCOMPARE(Find<QAction>(form, "SubMenuItemSettings")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
        QCOMPARE(task->findChildren<QRadioButton*>().size(), items);
        QCOMPARE(Find<QRadioButton>(form, "RadioGroupSelectTask_Item1")->text(), QStringLiteral("Neu\nanlegen"));
        QVERIFY(Find<QRadioButton>(form, "RadioGroupSelectTask_Item0")->isChecked());
        // The 300 x's in the file come back as 255, so a caption longer than 255 characters is
        // cut.
        QCOMPARE(program.Messages.Page1.LabelPage1_Caption_common, std::string(255, 'x'));
    }

    // Without a language file the window keeps its own texts; a layout's button describes it.
    void withoutLanguageFileTheBuiltInTextsStay()
    {
        RecordingQtHost host;
        Program program(host);
        MainWindow form(program);
        form.show();
        // Waits for the startup load, which builds the icons, before the built-in texts are
        // checked.
        QTRY_VERIFY(form.Icons);
        QVERIFY(!program.Lang.LanguageLoaded);
        QCOMPARE(Find<QPushButton>(form, "ButtonNext")->text(), QStringLiteral("&Next"));
        // Nine built-in items, against the three that the language file in
        // languageFileReplacesTexts supplies.
        QCOMPARE(Find<QComboBox>(form, "ComboBox1")->count(), 9);
        QCOMPARE(Find<QAction>(form, "SubMenuItemSettings")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
        QCOMPARE(program.Messages.Dialogs.ChecksumFileDialogTitle, std::string("Select File"));

        auto* info = Find<QLabel>(form, "LabelChecksumFileTypeInfo");
        QCOMPARE(info->text(), QStringLiteral("SFV Type : Normed - no variants exists"));
        // Choosing another checksum type replaces the info label's text with the description of
        // that layout.
        Find<QRadioButton>(form, "RadioMD5V1")->click();
        QVERIFY(info->text().startsWith(
            QStringLiteral("MD5 Type 1 : 3A9D2B8FC7E75FA441EF46B11DDDCBEC ecs12r_de_cd1.iso\n -> It does not")));
        form.close();
    }

    void iconSetPicturesGoOntoNamedControls()
    {
        RecordingQtHost host;
        Program program(host);
        MainWindow form(program);
        ImageList images;
        // Each slot is filled with its own hue, slot times 10: slot 33 gets hue 330 and slot 22
        // gets hue 220, so a control's picture can be matched to its slot by colour.
        for (int slot = 0; slot < images.Count(); ++slot) {
            QPixmap picture(kIconSize, kIconSize);
            picture.fill(QColor::fromHsv(slot * 10, 255, 255));
            images.Replace(slot, picture);
        }
        ApplyMainWindowIcons(form, images);
        // Each picture is filled with a single colour, so one pixel is enough to compare.
        const auto colour = [](const QPixmap& picture) { return picture.toImage().pixelColor(8, 8); };
        QCOMPARE(colour(Find<QPushButton>(form, "TreeScanStopBtn")->icon().pixmap(kIconSize)),
                 colour(images.Picture(33)));
        QCOMPARE(colour(Find<QAction>(form, "MenuItemQuit")->icon().pixmap(kIconSize)), colour(images.Picture(22)));
        QCOMPARE(colour(Find<QLabel>(form, "Timer_Image_Icon_Bad")->pixmap()), colour(images.Picture(15)));
    }

private:
    std::unique_ptr<QTemporaryDir> m_home;
};

QTEST_MAIN(TextsTest)
#include "tst_texts.moc"
