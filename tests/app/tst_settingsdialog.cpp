/*
 * Drives the settings dialog and a few neighbouring windows through Qt Test, each slot against a
 * fresh temporary configuration home that init() installs first. DialogSetup builds a Program,
 * loads settings as a first start would, sets up the icon sets and constructs the SettingsDialog.
 * Tests then Open() the dialog, change controls or call page methods, and press Ok or Cancel.
 * Results are read back through Stored(), which reads the config with checks switched off, and
 * through what the host recorded: messages, errors, information boxes and missing keys.
 * kControlCases ties each bound setting to a value written before opening and a value picked
 * before Ok.
 */
#include "support/AnswerModal.h"
#include "support/ConfigHomeForWindows.h"
#include "support/LanguageHost.h"
#include "dialogs/AboutBox.h"
#include "dialogs/DebugWindow.h"
#include "dialogs/InternalErrorDialog.h"
#include "dialogs/MessageLogWindow.h"
#include "icons/IconSets.h"
#include "program/Program.h"
#include "settings/ConfigStore.h"
#include "settings/IconsPage.h"
#include "settings/LocalePage.h"
#include "settings/SettingsDialog.h"
#include "settings/SoundPage.h"
#include "settings/StartupLoad.h"
#include "settings/TagsPage.h"
#include "shell/MainWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSysInfo>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <fstream>
#include <memory>

namespace {

// Records the information boxes too, and answers a missing key as "Ok" does.
class SettingsHost : public LanguageHost {
public:
    // Each information text is appended in call order, so a test can count how many boxes a step
    // raised. Infos is never cleared, so counts cover the whole life of the host.
    void ShowInfo(const std::string& text) override { Infos.push_back(text); }
    std::vector<std::string> Infos;
};

// A file that cannot be opened yields an empty array. A before/after comparison therefore also
// passes when the file never existed, which is why cancelWritesNothing also checks that its
// snapshot is not empty.
QByteArray FileBytes(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Binary mode writes the bytes with no newline translation and replaces any existing file. The
// stream is a temporary, so it is flushed and closed when the statement ends, before the caller
// uses the file.
void WriteFile(const QString& path, const std::string& content)
{
    std::ofstream(path.toStdString(), std::ios::binary) << content;
}

// The program with a configuration as the first start writes it, its icon sets and the dialog.
struct DialogSetup {
    // Declared before program, which takes it by reference, so the host is built first and
    // destroyed last.
    SettingsHost host;
    Program program{host};
    StartupState startup;
    // Both are pointers because they can only be built after the constructor has loaded settings.
    // dialog is declared last, so it is destroyed before the icon sets it was given.
    std::unique_ptr<IconSets> icons;
    std::unique_ptr<SettingsDialog> dialog;

    // The order is needed: settings first, then built-in message texts when no language file
    // loaded, then sound events, then the icon sets. Only then is the dialog built over the
    // program and those sets.
    DialogSetup()
    {
        // Writes the first-start configuration into the temporary home that init() installed, so
        // every test begins from the same stored values.
        LoadSettingsAtStartup(program.Config, program.Lang, program.Startup, [] {});
        if (!program.Lang.LanguageLoaded) program.Messages.SetDefaultTexts();
        program.Sounds.LoadSoundEvents();
        icons = std::make_unique<IconSets>(program.Config, host, program.Messages);
        icons->SetUpAtStart();
        dialog = std::make_unique<SettingsDialog>(program, *icons);
    }
    // Prepare() runs before every show(), so a second Open() on the same dialog reloads its
    // controls from the config. languageMessageOnlyOnAChange and playerChoiceIsKept rely on that.
    void Open()
    {
        dialog->Prepare();
        dialog->show();
    }
    // Looks a child up by object name and type, returning null when none matches. Callers
    // dereference the result at once, so every name used in these tests must stay as it is in the
    // dialog.
    template <typename T> T* Find(const char* name) { return dialog->findChild<T*>(QString::fromLatin1(name)); }
    // Clicks the real button, so the dialog's own accept path runs, as it would for a user.
    void Ok() { Find<QPushButton>("BitBtnOk")->click(); }
    std::string Stored(const char* section, const char* key)
    {
        // The guard lives only for this read. An absent key comes back as whatever the store
        // reports, for example -1 for the notification switch before anything writes it.
        ConfigCheckOff checkOff(program.Config);
        return program.Config.ReadConfigString(section, key);
    }
};

// Each setting of the dialog: a value to store before opening, which its control must show, and
// one to pick, which Ok must store.
struct ControlCase {
    Setting Id;
    // Stored and Picked differ in every row. A control that ignores the stored value, or an Ok
    // that skips a key, therefore changes a compared result.
    const char* Stored;
    const char* Picked;
};
// Twenty-one rows, which must be exactly the dialog's bound settings. The table's length is
// compared with the binding count and each row is looked up, so a setting added to the dialog
// without a row here fails the test.
const ControlCase kControlCases[] = {
    {Setting::BadFileAction, "3", "0"},      {Setting::TimerBadFileAction, "2", "1"},
    {Setting::ReadBufferSize, "3", "0"},     {Setting::CommentDisplay, "0", "1"},
    {Setting::CompleteTag, "0", "1"},        {Setting::CompleteTagSiteName, "XYZ", "Site"},
    {Setting::FileSizeLayout, "0", "1"},     {Setting::OfferMd5Layout2, "1", "0"},
    {Setting::OfferMd5Layout3, "0", "1"},    {Setting::OfferMd5Layout4, "1", "0"},
    {Setting::ConfirmCancel, "0", "1"},      {Setting::DateFormat, "2", "1"},
    {Setting::CharacterEncoding, "24", "3"}, {Setting::AllowImport, "1", "0"},
    {Setting::ProgressBarOff, "1", "0"},     {Setting::ProgressBarFix, "1", "0"},
    {Setting::LeftPanelOff, "1", "0"},       {Setting::IconSet, "4", "2"},
    {Setting::SoundPlayer, "1", "3"},        {Setting::CustomPlayer, "/opt/player", "/usr/local/bin/play"},
    {Setting::NotificationsOff, "1", "0"},
};

// Section and Key go through the setting's row to its config section and key name, so tests read
// and write exactly where the dialog does.
std::string Section(Setting id)
{
    return SettingSection(SettingRowOf(id));
}
std::string Key(Setting id)
{
    return SettingKeyName(SettingRowOf(id));
}

} // namespace

class SettingsDialogTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before every slot. A fresh temporary directory becomes the config home, so each test
    // starts from a first start. Reassigning the pointer deletes the previous test's directory.
    void init()
    {
        m_home = std::make_unique<QTemporaryDir>();
        UseConfigHome(*m_home);
    }

    // One table over the settings the dialog holds: each control shows its key, and Ok stores
    // what was picked.
    void everyControlLoadsAndStoresItsKey()
    {
        DialogSetup setup;
        ConfigStore& config = setup.program.Config;
        std::vector<Setting> bound;
        // Collects every bound Id. Equal counts plus each row being found means table and bindings
        // match one for one, provided no Id repeats in the table.
        for (const SettingBinding& binding : setup.dialog->Bindings().All()) bound.push_back(binding.Id);
        QCOMPARE(bound.size(), std::size(kControlCases));
        for (const ControlCase& c : kControlCases) {
            QVERIFY2(setup.dialog->Bindings().Find(c.Id), Key(c.Id).c_str());
            // Written before Open(), so Prepare() must load these values into the controls.
            config.WriteConfigString(Section(c.Id), Key(c.Id), c.Stored);
        }
        setup.Open();
        for (const ControlCase& c : kControlCases) {
            const SettingBinding& binding = *setup.dialog->Bindings().Find(c.Id);
            // A group's choices stand in the order of their numbers, which the stored index counts.
            for (std::size_t item = 0; item < binding.Items.size(); ++item) {
                const QString name = binding.Items[item]->objectName();
                // Only names carrying _Item are checked; single controls such as boxes and edits
                // have no such suffix. For example, the third choice of a group must be named with
                // the suffix _Item2.
                if (name.contains(QLatin1String("_Item")))
                    QVERIFY2(name.endsWith(QStringLiteral("_Item%1").arg(item)), qPrintable(name));
            }
            // value_or turns a control that yields no text into a visible mismatch against the
            // stored value, rather than an empty optional.
            QCOMPARE(ControlText(binding).value_or("none"), std::string(c.Stored));
            SetControlText(binding, c.Picked);
        }
        setup.Ok();
        // Ok must also close the dialog, not only store the values.
        QVERIFY(!setup.dialog->isVisible());
        for (const ControlCase& c : kControlCases)
            QCOMPARE(setup.Stored(Section(c.Id).c_str(), Key(c.Id).c_str()), std::string(c.Picked));
        QVERIFY(setup.host.Messages.size() <= 1); // the first start's note only
    }

    // No first start writes the switch of the desktop notifications: while it is absent they are
    // on, and the box that turns them off shows unticked.
    void notificationsAreOnUntilTheBoxTurnsThemOff()
    {
        DialogSetup setup;
        QCOMPARE(setup.Stored(Section(Setting::NotificationsOff).c_str(), Key(Setting::NotificationsOff).c_str()),
                 std::string("-1"));
        setup.Open();
        auto* box = setup.Find<QCheckBox>("CheckBoxDisableNotifications");
        QVERIFY(!box->isChecked());
        box->setChecked(true);
        setup.Ok();
        // Comparing with an optional holding true tells a stored true apart from an absent key,
        // which read as -1 above.
        QCOMPARE(setup.program.Config.Find<bool>(Setting::NotificationsOff), std::optional<bool>(true));
    }

    void cancelWritesNothing()
    {
        DialogSetup setup;
        // Snapshot of the first-start file, taken before anything in the dialog changes.
        const QByteArray before = FileBytes(m_home->path().toStdString() + "/quorvane/quorvane.cfg");
        setup.Open();
        // Every bound control, the language choice and a sound file are changed before Cancel. Any
        // of them reaching the config would alter the bytes.
        for (const ControlCase& c : kControlCases) SetControlText(*setup.dialog->Bindings().Find(c.Id), c.Picked);
        setup.Find<QRadioButton>("RadioGroupSelectLanguage_Item1")->setChecked(true);
        setup.dialog->Sound()->AcceptSoundFile(QStringLiteral("/sounds/a.wav"));
        setup.Find<QPushButton>("BitBtnCancel")->click();
        QVERIFY(!setup.dialog->isVisible());
        QCOMPARE(FileBytes(m_home->path().toStdString() + "/quorvane/quorvane.cfg"), before);
        // The snapshot must not be empty. Otherwise a missing or unreadable file would compare
        // equal to itself, and the test would prove nothing.
        QVERIFY(!before.isEmpty());
    }

    // One acceptable name, then the kinds of text the field must refuse: empty, a path separator,
    // two control characters, and 256 characters.
    void siteNameMustFitAFolderName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("a name") << "XYZ" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("a slash") << "a/b" << false;
        QTest::newRow("a tab") << "a\tb" << false;
        QTest::newRow("a line break") << "a\nb" << false;
        QTest::newRow("too long") << QString(256, QLatin1Char('x')) << false;
    }

    // Ok is enabled and the note hidden exactly when the name is accepted. accept() is then called
    // directly, bypassing a disabled button, so a refused name must still not be stored. The value
    // then stays ABC, which is what the first start wrote.
    void siteNameMustFitAFolderName()
    {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        DialogSetup setup;
        setup.Open();
        setup.Find<QLineEdit>("EditSiteName")->setText(name);
        QCOMPARE(setup.Find<QPushButton>("BitBtnOk")->isEnabled(), accepted);
        QCOMPARE(setup.Find<QLabel>("LabelSiteNameNote")->isHidden(), accepted);
        setup.dialog->accept();
        QCOMPARE(setup.Stored("rgCompleteInfo", "SiteName"), accepted ? name.toStdString() : std::string("ABC"));
    }

    // Only a file with both a language and a version, where the version is not the expected one,
    // brings an information box. A file missing either entry, or its Info section, brings an error
    // instead.
    void badLanguageFileIsRefused_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<bool>("information");
        QTest::newRow("another version") << "[Info]\nLanguage=Klingon\nVersion=1.9\n" << true;
        QTest::newRow("no version") << "[Info]\nLanguage=Klingon\n" << false;
        QTest::newRow("no language") << "[Info]\nVersion=2.2\n" << false;
        QTest::newRow("no section Info") << "[Other]\nVersion=2.2\n" << false;
    }

    // The file is refused with a message, the program goes on and the dialog stays open; the
    // language settings stay as they were.
    void badLanguageFileIsRefused()
    {
        QFETCH(QString, content);
        QFETCH(bool, information);
        const QString path = m_home->path() + "/bad.nls";
        WriteFile(path, content.toStdString());
        DialogSetup setup;
        const std::string fileBefore = setup.Stored("Language-Setup", "Filename");
        setup.Open();
        // Picks the third choice of the language group, the custom file, as
        // customLanguageWithoutFileChangesNothing names it.
        setup.Find<QRadioButton>("RadioGroupSelectLanguage_Item2")->setChecked(true);
        QVERIFY(!setup.dialog->Locale()->AcceptLanguageFile(path));
        // Each bad file raises exactly one notice, either an information box or an error, never
        // both.
        QCOMPARE(setup.host.Infos.size(), information ? 1u : 0u);
        QCOMPARE(setup.host.Errors.size(), information ? 0u : 1u);
        QVERIFY(setup.dialog->isVisible());
        // The file field keeps the first start's name instead of showing the refused path.
        QCOMPARE(setup.Find<QLineEdit>("FileNameEditCustom_NLS_File")->text().toStdString(), fileBefore);
        setup.Ok();
        QCOMPARE(setup.Stored("Language-Setup", "Filename"), fileBefore);
        // The index stays 0 although the custom choice is ticked, because a custom choice without
        // an accepted file is not stored.
        QCOMPARE(setup.Stored("Language-Setup", "ItemIndex"), std::string("0"));
        // Building the refusal message must not ask for a text key the loaded texts lack.
        QVERIFY(setup.host.MissingKeys.empty());
    }

    void goodCustomLanguageFileIsStored()
    {
        const QString path = m_home->path() + "/mine.nls";
        WriteFile(path, "[Info]\nLanguage=Mine\nVersion=2.2\n");
        DialogSetup setup;
        setup.Open();
        setup.Find<QRadioButton>("RadioGroupSelectLanguage_Item2")->setChecked(true);
        QVERIFY(setup.dialog->Locale()->AcceptLanguageFile(path));
        // The info label shows the file's Language entry once the file is accepted.
        QCOMPARE(setup.Find<QLabel>("LabelLanguageInfo")->text(), QStringLiteral("Mine"));
        setup.Ok();
        QCOMPARE(setup.Stored("Language-Setup", "Filename"), path.toStdString());
        QCOMPARE(setup.Stored("Language-Setup", "ItemIndex"), std::string("2"));
    }

    // Custom without an accepted file is no choice: nothing of the language is written.
    void customLanguageWithoutFileChangesNothing()
    {
        DialogSetup setup;
        setup.Open();
        setup.Find<QRadioButton>("RadioGroupSelectLanguage_Item2")->setChecked(true);
        setup.Ok();
        QCOMPARE(setup.Stored("Language-Setup", "Filename"), std::string("Default"));
        QCOMPARE(setup.Stored("Language-Setup", "ItemIndex"), std::string("0"));
        QVERIFY(setup.host.Messages.size() <= 1);
    }

    // A message is raised only when Ok changes the language. An unchanged Ok adds none, and
    // picking the second choice adds exactly one.
    void languageMessageOnlyOnAChange()
    {
        DialogSetup setup;
        const std::size_t before = setup.host.Messages.size();
        setup.Open();
        setup.Ok();
        QCOMPARE(setup.host.Messages.size(), before);
        setup.Open();
        setup.Find<QRadioButton>("RadioGroupSelectLanguage_Item1")->setChecked(true);
        setup.Ok();
        QCOMPARE(setup.host.Messages.size(), before + 1);
        QCOMPARE(setup.host.Messages.back(),
                 std::string("Changes became active after next time starting the program !"));
        // Where the file was found, which for an installed copy is its data folder.
        QCOMPARE(setup.Stored("Language-Setup", "Filename"), GermanLanguageFilePath());
        // The stored path must name a file that exists, not just a plausible name.
        QVERIFY(QFile::exists(QString::fromStdString(GermanLanguageFilePath())));
        QCOMPARE(setup.Stored("Language-Setup", "ItemIndex"), std::string("1"));
    }

    // Each row stores a number the matching control cannot show, under the exact section and key
    // given here.
    void unknownStoredValueIsKept_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("bad file action") << "rgfilehandle"
                                         << "ItemIndex"
                                         << "7";
        QTest::newRow("timer action") << "RgTimerHandle"
                                      << "ItemIndex"
                                      << "3";
        QTest::newRow("encoding") << "CharacterEncoding"
                                  << "ItemIndex"
                                  << "99";
        QTest::newRow("date format") << "DateFormat"
                                     << "Itemindex"
                                     << "-4";
        QTest::newRow("icon set") << "TreeViewStyle"
                                  << "ItemIndex"
                                  << "40";
        QTest::newRow("player") << "LinuxSoundPlayer"
                                << "Index"
                                << "9";
    }

    // Opening and pressing Ok without touching anything must write the odd value back unchanged,
    // so Ok never replaces a value its control could not show.
    void unknownStoredValueIsKept()
    {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        DialogSetup setup;
        setup.program.Config.WriteConfigString(section.toStdString(), key.toStdString(), value.toStdString());
        setup.Open();
        setup.Ok();
        QCOMPARE(QString::fromStdString(setup.Stored(section.toLatin1().constData(), key.toLatin1().constData())),
                 value);
    }

    void encodingNamesKeepTheirPlaces_data()
    {
        QTest::addColumn<int>("named");
        QTest::newRow("fewer names") << 3;
        QTest::newRow("more names") << 30;
    }

    // The combo box always keeps 25 entries. With 3 names, entries 0 to 2 are replaced and entry
    // 24 keeps its built-in text. With 30 names, entries 0 to 24 are replaced and names 25 to 29
    // are dropped.
    void encodingNamesKeepTheirPlaces()
    {
        QFETCH(int, named);
        SettingsHost host;
        // Built on its own with just a host, without a program or a dialog.
        LocalePage page(host);
        auto* box = page.findChild<QComboBox*>(QStringLiteral("ComboBoxCharacterEncoding"));
        const QString builtInLast = box->itemText(24);
        std::vector<std::string> names;
        for (int n = 0; n < named; ++n) names.push_back("Name " + std::to_string(n));
        page.SetEncodingNames(names);
        QCOMPARE(box->count(), 25);
        QCOMPARE(box->itemText(2), QStringLiteral("Name 2"));
        QCOMPARE(box->itemText(24), named > 24 ? QStringLiteral("Name 24") : builtInLast);
    }

    void iconChoiceRebuildsTheSample()
    {
        DialogSetup setup;
        setup.Open();
        IconsPage& page = *setup.dialog->Icons();
        // At start the sample is the Oxygen set; choosing index 1 switches it to the Tango set.
        // Identity is compared, not just content.
        QCOMPARE(&page.SampleSet(), &setup.icons->ImageListThemeOxygen);
        page.ChooseSet(1);
        QCOMPARE(&page.SampleSet(), &setup.icons->ImageListThemeTango);
        auto* tree = setup.Find<QTreeWidget>("TreeViewIconSample");
        // The first child of the first top-level sample item must show Tango picture 7. The
        // picture is converted to the pixmap image's format so both images are compared in one
        // format.
        QTreeWidgetItem* audio = tree->topLevelItem(0)->child(0);
        QCOMPARE(audio->icon(0).pixmap(16, 16).toImage(),
                 setup.icons->ImageListThemeTango.Picture(7).toImage().convertToFormat(
                     audio->icon(0).pixmap(16, 16).toImage().format()));
        // The edit button is shown only for index 3, the set whose icons customIconIsStoredAtOnce
        // edits.
        QVERIFY(setup.Find<QPushButton>("ButtonCustomIconEdit")->isHidden());
        page.ChooseSet(3);
        QVERIFY(!setup.Find<QPushButton>("ButtonCustomIconEdit")->isHidden());
    }

    // The System set is built as at start, without a note that it is not there.
    void systemIconSetIsBuilt()
    {
        DialogSetup setup;
        setup.Open();
        setup.dialog->Icons()->ChooseSet(5);
        // Choosing index 5 builds the System set as the start does, so no error may be recorded.
        QVERIFY(setup.host.Errors.empty());
        QCOMPARE(setup.Find<QComboBox>("ComboBox1")->currentIndex(), 5);
        QCOMPARE(&setup.dialog->Icons()->SampleSet(), &setup.icons->ImageListThemeLinuxSystem);
        setup.Ok();
        // Ok stores both the index and the theme name System.
        QCOMPARE(setup.Stored("TreeViewStyle", "ItemIndex"), std::string("5"));
        QCOMPARE(setup.Stored("Linux-Other-IconTheme", "IconThemeName"), std::string("System"));
    }

    void desktopThemesAreOffered()
    {
        QTemporaryDir data;
        // A temporary data folder holds one icon theme whose example icon is a red 16x16 folder
        // picture.
        const QString theme = data.path() + "/icons/Leafy";
        QDir().mkpath(theme + "/16x16/places");
        WriteFile(theme + "/index.theme", "[Icon Theme]\nName=Leafy\nExample=folder\nDirectories=16x16/places\n");
        QImage folder(16, 16, QImage::Format_ARGB32);
        folder.fill(Qt::red);
        folder.save(theme + "/16x16/places/folder.png");
        const QByteArray oldDirs = qgetenv("XDG_DATA_DIRS");
        // Points the XDG data path at that folder only, before DialogSetup, so the theme scan
        // finds it. The combo box then lists it after the six fixed entries, at index 6.
        qputenv("XDG_DATA_DIRS", data.path().toUtf8());
        DialogSetup setup;
        setup.Open();
        auto* box = setup.Find<QComboBox>("ComboBox1");
        QCOMPARE(box->count(), 7);
        QCOMPARE(box->itemText(6), QStringLiteral("Leafy"));
        setup.dialog->Icons()->ChooseSet(6);
        // Choosing the theme builds the System list from it, so picture 0 comes out red at its
        // centre.
        QCOMPARE(setup.icons->ImageListThemeLinuxSystem.Picture(0).toImage().pixelColor(8, 8), QColor(Qt::red));
        setup.Ok();
        QCOMPARE(setup.Stored("Linux-Other-IconTheme", "IconThemeName"), std::string("Leafy"));
        // Puts back the data path read before the test.
        qputenv("XDG_DATA_DIRS", oldDirs);
    }

    void customIconIsStoredAtOnce()
    {
        const QString picture = m_home->path() + "/blue.png";
        QImage blue(16, 16, QImage::Format_ARGB32);
        blue.fill(Qt::blue);
        blue.save(picture);
        DialogSetup setup;
        setup.Open();
        setup.dialog->Icons()->ChooseSet(3);
        // Editing a custom icon writes the config at once. Cancel afterwards keeps the path under
        // Icon#5 and the blue picture in the custom list.
        QVERIFY(setup.dialog->Icons()->EditCustomIcon(5, picture));
        setup.Find<QPushButton>("BitBtnCancel")->click();
        QCOMPARE(setup.Stored("TreeViewIconSet", "Icon#5"), picture.toStdString());
        QCOMPARE(setup.icons->ImageListThemeCustom.Picture(5).toImage().pixelColor(8, 8), QColor(Qt::blue));
    }

    void soundEventWithoutFileStaysOff()
    {
        DialogSetup setup;
        setup.Open();
        SoundPage& page = *setup.dialog->Sound();
        // Changes made through the page go straight into program.Sounds, as the table checks below
        // show.
        page.SelectEvent(2);
        // Playing cannot be switched on for an event with no file: the entry stays disabled, the
        // box unticked and the play button off.
        page.SetPlaySound(true);
        QVERIFY(!setup.program.Sounds.SoundEventTable[2].Enabled);
        QVERIFY(!setup.Find<QCheckBox>("CheckBoxPlaySound")->isChecked());
        QVERIFY(!setup.Find<QPushButton>("BitBtnPlaySound")->isEnabled());
        QVERIFY(page.AcceptSoundFile(QStringLiteral("/sounds/io.wav")));
        // The same call succeeds once a file is accepted, enabling both the entry and the play
        // button.
        page.SetPlaySound(true);
        QVERIFY(setup.program.Sounds.SoundEventTable[2].Enabled);
        QVERIFY(setup.Find<QPushButton>("BitBtnPlaySound")->isEnabled());
        setup.Ok();
        QCOMPARE(setup.Stored("SoundEventRec#2", "FileName"), std::string("/sounds/io.wav"));
        QCOMPARE(setup.Stored("SoundEventRec#2", "Enabled"), std::string("1"));
    }

    // The play button runs the chosen player with the file as its one argument, not through a shell.
    void playButtonStartsTheChosenPlayer()
    {
        const QString player = m_home->path() + "/player";
        const QString record = m_home->path() + "/played";
        // The script writes its argument count and first argument to a .part file, then renames
        // it. The record therefore appears complete in one step, and the polling check never reads
        // half a file.
        WriteFile(player, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" + record.toStdString() + ".part'\nmv '" +
                              record.toStdString() + ".part' '" + record.toStdString() + "'\n");
        QFile::setPermissions(player, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The name holds a space, a semicolon and a command substitution. Passed through a shell
        // it would split into several arguments and create the shell file.
        const QString sound = m_home->path() + "/a b;$(touch " + m_home->path() + "/shell).wav";
        DialogSetup setup;
        setup.Open();
        SoundPage& page = *setup.dialog->Sound();
        // The third player choice is the one taking the custom path accepted next.
        setup.Find<QRadioButton>("RbPlayer2")->setChecked(true);
        QVERIFY(page.AcceptCustomPlayer(player));
        page.SelectEvent(5);
        QVERIFY(page.AcceptSoundFile(sound));
        page.SetPlaySound(true);
        setup.Find<QPushButton>("BitBtnPlaySound")->click();
        // The player runs in its own process, so the check polls until the record appears.
        QTRY_VERIFY(QFile::exists(record));
        // Exactly one argument, followed by the whole unchanged name, each on its own line.
        QCOMPARE(FileBytes(record.toStdString()), QByteArray("1\n") + sound.toUtf8() + "\n");
        QVERIFY(!QFile::exists(m_home->path() + "/shell"));
    }

    // The player chosen is stored, and the jobs play through it from then on.
    void playerChoiceIsKept()
    {
        DialogSetup setup;
        setup.Open();
        setup.Find<QRadioButton>("RbPlayer1")->setChecked(true);
        setup.Ok();
        QCOMPARE(setup.Stored("LinuxSoundPlayer", "Index"), std::string("1"));
        // Ok updates the running program's player as well as the config.
        QCOMPARE(setup.program.Sounds.PlayerIndex, SoundPlayer::Paplay);
        setup.Open();
        QVERIFY(setup.Find<QRadioButton>("RbPlayer1")->isChecked());
        // A fresh SoundEvents loading the same config must read the stored player too.
        SoundEvents again(setup.program.Config);
        again.LoadSoundEvents();
        QCOMPARE(again.PlayerIndex, SoundPlayer::Paplay);
    }

    void longPathsAreRefused_data()
    {
        QTest::addColumn<QString>("field");
        QTest::newRow("sound file") << "sound";
        QTest::newRow("custom player") << "player";
        QTest::newRow("language file") << "language";
        QTest::newRow("custom icon") << "icon";
    }

    void longPathsAreRefused()
    {
        QFETCH(QString, field);
        // A path over 300 characters long, offered to each of the four file fields in turn.
        const QString path = m_home->path() + "/" + QString(300, QLatin1Char('p')) + ".png";
        DialogSetup setup;
        const QByteArray before = FileBytes(m_home->path().toStdString() + "/quorvane/quorvane.cfg");
        setup.Open();
        bool taken = true;
        if (field == "sound") taken = setup.dialog->Sound()->AcceptSoundFile(path);
        else if (field == "player") taken = setup.dialog->Sound()->AcceptCustomPlayer(path);
        else if (field == "language") taken = setup.dialog->Locale()->AcceptLanguageFile(path);
        else taken = setup.dialog->Icons()->EditCustomIcon(1, path);
        QVERIFY(!taken);
        // Each refusal raises exactly one error, whose text must contain 255.
        QCOMPARE(setup.host.Errors.size(), 1u);
        QVERIFY(QString::fromStdString(setup.host.Errors.front()).contains("255"));
        // Event 0 still has no file, and the config file is unchanged byte for byte.
        QVERIFY(setup.program.Sounds.SoundEventTable[0].FileName.empty());
        QCOMPARE(FileBytes(m_home->path().toStdString() + "/quorvane/quorvane.cfg"), before);
    }

    void aboutBoxShowsVersionAndSystem()
    {
        const QByteArray oldDesktop = qgetenv("XDG_CURRENT_DESKTOP");
        // Set before the box is built, so its desktop label must show this value.
        qputenv("XDG_CURRENT_DESKTOP", "XFCE");
        AboutBox about;
        about.show();
        QProcess cli;
        // The version label must equal what the command-line tool prints after the program name.
        cli.start(QStringLiteral(QUORVANE_BIN_DIR "/quorvane-cli"), {QStringLiteral("--version")});
        QVERIFY(cli.waitForFinished());
        QCOMPARE(QString::fromUtf8(cli.readAllStandardOutput()).trimmed(),
                 QStringLiteral("Quorvane ") + about.LabelProgVersion->text());
        QCOMPARE(about.LabelOSVersion->text(),
                 QStringLiteral("(%1 %2)").arg(QSysInfo::kernelType() == "linux" ? "Linux" : QSysInfo::kernelType(),
                                               QSysInfo::currentCpuArchitecture() == "x86_64"
                                                   ? QStringLiteral("x86_64")
                                                   : about.LabelOSVersion->text().section(' ', 1).chopped(1)));
        QVERIFY(!about.LabelOSVersion->text().contains("Windows"));
        QVERIFY(about.LabelLinuxDesktop->isVisible());
        QVERIFY(about.LabelLinuxDesktop->text().contains("XFCE"));
        // Puts back the desktop value read before the test.
        qputenv("XDG_CURRENT_DESKTOP", oldDesktop);
    }

    // "InfoForm" opens the debug information window.
    void infoFormOpensTheDebugWindow()
    {
        QtUiHost host;
        int shown = 0;
        // Counts how often the debug window callback runs.
        host.SetDebugInfoWindow([&shown] { ++shown; });
        // The handler gets the modal notice. Info must reach the callback once, and Ok must give
        // the Ok answer.
        AnswerModal([](QWidget* notice) {
            auto* dialog = qobject_cast<InternalErrorDialog*>(notice);
            QVERIFY(dialog);
            dialog->InfoButton->click();
            dialog->OkButton->click();
        });
        QCOMPARE(host.ShowBugNotice({"Fehlernummer : 3"}), BugNoticeAnswer::Ok);
        QCOMPARE(shown, 1);
    }

    void debugWindowCanBeModal()
    {
        SettingsHost host;
        Program program(host);
        MainWindow window(program);
        window.show();
        // The window sets Icons only after it is shown, so the test waits for it.
        QTRY_VERIFY(window.Icons);
        AnswerModal([](QWidget* debug) {
            QVERIFY(qobject_cast<DebugWindow*>(debug));
            debug->close();
        });
        // Asked for modal, the window runs the debug window in a modal loop that the handler ends.
        // It must be hidden once the call returns.
        window.ShowDebugWindow(true);
        QVERIFY(!window.findChild<DebugWindow*>()->isVisible());
    }

    void debugModeShowsTheLogsDebugPage_data()
    {
        QTest::addColumn<bool>("debug");
        QTest::newRow("with -Debug") << true;
        QTest::newRow("without") << false;
    }

    void debugModeShowsTheLogsDebugPage()
    {
        QFETCH(bool, debug);
        SettingsHost host;
        Program program(host);
        // The -Debug argument is the only difference between the two rows.
        MainWindow window(program, debug ? QStringList{QStringLiteral("-Debug")} : QStringList{});
        window.show();
        QTRY_VERIFY(window.Icons);
        // With its geometry stored, the log shows its tabs only in debug mode.
        for (const char* key : {"Width", "Height", "Left", "Top"})
            program.Config.WriteConfigString("FormLog", key, "300");
        window.LogWindow->show();
        // The log's tab bar is visible exactly when the window started with -Debug.
        QCOMPARE(window.LogWindow->Tabs->tabBar()->isVisible(), debug);
        // The icon lookups of the start are written to it.
        QVERIFY(window.LogWindow->DebugText->toPlainText().contains("<Debug>"));
    }

    // Ctrl+S opens the dialog; Ok brings the window's pictures to the chosen set.
    void okChangesTheWindowsPictures()
    {
        SettingsHost host;
        Program program(host);
        MainWindow window(program);
        window.show();
        QTRY_VERIFY(window.Icons);
        auto* settings = window.findChild<QAction*>(QStringLiteral("SubMenuItemSettings"));
        // The settings action must carry this shortcut.
        QCOMPARE(settings->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
        AnswerModal([](QWidget* dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Program Settings"));
            // The handler sees the real dialog: its title, its eight navigation nodes, then a
            // choice of Tango and Ok.
            QCOMPARE(dialog->findChild<QTreeWidget*>(QStringLiteral("TreeView1"))->topLevelItemCount(), 8);
            qobject_cast<SettingsDialog*>(dialog)->Icons()->ChooseSet(1);
            dialog->findChild<QPushButton*>(QStringLiteral("BitBtnOk"))->click();
        });
        // Opens the dialog through the action; the handler above closes it before this returns.
        settings->trigger();
        // Ok stored the Tango set in the config.
        QCOMPARE(program.Config.Get<IconSet>(Setting::IconSet), IconSet::Tango);
        const QImage shown = settings->icon().pixmap(16, 16).toImage();
        // The action's own icon now shows Tango picture 21, so Ok also rebuilt the window's
        // pictures.
        QCOMPARE(shown, window.Icons->ImageListThemeTango.Picture(21).toImage().convertToFormat(shown.format()));
    }

    void eightPagesFollowTheNavigation()
    {
        DialogSetup setup;
        setup.Open();
        const char* const nodes[] = {"Bad File Control", "Buffers",     "Tags",  "MD5 Options",
                                     "Locale",           "Preferences", "Icons", "Sound"};
        auto* tree = setup.Find<QTreeWidget>("TreeView1");
        // Each node's text must match its place in the list, and showing page n must make n the
        // current page.
        for (int n = 0; n < 8; ++n) {
            QCOMPARE(tree->topLevelItem(n)->text(0), QString::fromLatin1(nodes[n]));
            setup.dialog->ShowPage(n);
            QCOMPARE(setup.dialog->CurrentPage(), n);
        }
        // The icon sample tree holds six top-level items.
        QCOMPARE(setup.Find<QTreeWidget>("TreeViewIconSample")->topLevelItemCount(), 6);
    }

    // A German start shows the dialog in German, without a missing text.
    void germanDialogHasEveryText()
    {
        // Set before DialogSetup so the start loads the German language file.
        qputenv("LANG", "de_DE.UTF-8");
        DialogSetup setup;
        QVERIFY(setup.program.Lang.LanguageLoaded);
        setup.Open();
        QVERIFY(setup.host.MissingKeys.empty());
        // The texts must differ from the English ones that the other tests compare against.
        QVERIFY(setup.dialog->windowTitle() != QStringLiteral("Program Settings"));
        QVERIFY(setup.Find<QTreeWidget>("TreeView1")->topLevelItem(0)->text(0) != QStringLiteral("Bad File Control"));
        qputenv("LANG", "C.UTF-8");
    }

private:
    // Replaced by init() before each slot, and kept until the next slot replaces it or the test
    // object is destroyed.
    std::unique_ptr<QTemporaryDir> m_home;
};

// Creates the application and runs each private slot in order, with init() before each one. Each
// _data slot supplies the rows for the slot of the same name.
QTEST_MAIN(SettingsDialogTest)
#include "tst_settingsdialog.moc"
