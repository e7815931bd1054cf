/*
 * Tests the icon sets by building them from configuration files and small icon themes written into
 * temporary folders. It checks that each slot holds a 16-pixel picture, that the custom set takes
 * only files that exist and otherwise uses Oxygen pictures, which slot each outcome uses, and
 * which sizes the program icon comes in. init gives every test a fresh XDG_CONFIG_HOME holding a
 * configuration with style 0 and no custom files. ConfigStore and IconSets read that file when
 * they are made, so a test that rewrites it does so before making them or before calling
 * SetUpAtStart.
 */
#include "icons/IconSets.h"
#include "shell/ProgramIcon.h"
#include "support/RecordingQtHost.h"
#include "settings/ConfigStore.h"
#include "settings/MessageTexts.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <fstream>

namespace {

// Converts to one format, so two pictures compare pixel by pixel however each was stored.
QImage ImageOf(const QPixmap& picture)
{
    return picture.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// A one-coloured 16-pixel picture file.
void WritePicture(const QString& path, const QColor& colour)
{
    // QImage::save makes no folders, so the parent folder is made first (for example "pictures"
    // for "pictures/red one.png").
    QDir().mkpath(QFileInfo(path).path());
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(colour);
    // A failed QVERIFY here returns only from this helper; the test is marked failed, but the
    // caller carries on.
    QVERIFY(image.save(path, "PNG"));
}

// The image that ImageOf gives for a picture written by WritePicture in the same colour.
QImage Filled(const QColor& colour)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(colour);
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The 36 slots of a set, three times their size, six to a row, with their numbers.
QImage Render(const ImageList& list)
{
    // A 64-pixel cell holds a picture scaled to 48 pixels, 8 pixels in from the left, and the slot
    // number below it at 50. For example, slot 13 falls in column 13 % 6 = 1 and row 13 / 6 = 2,
    // so its cell starts at (64, 128).
    const int cell = 64;
    QImage sheet(6 * cell, 6 * cell, QImage::Format_ARGB32);
    sheet.fill(QColor(0xe8, 0xe8, 0xe8));
    QPainter painter(&sheet);
    for (int slot = 0; slot < list.Count(); ++slot) {
        const QRect area((slot % 6) * cell, (slot / 6) * cell, cell, cell);
        painter.drawPixmap(QRect(area.x() + 8, area.y() + 2, 48, 48), list.Picture(slot));
        painter.drawText(QRect(area.x(), area.y() + 50, cell, 14), Qt::AlignCenter, QString::number(slot));
    }
    return sheet;
}

// Points XDG_DATA_DIRS elsewhere for one test.
struct DataDirs {
    // The old value is read in the initializer before it is overwritten and is put back in the
    // destructor, so the change lasts only for the scope. An example is the braces around
    // BuildDesktopSet.
    explicit DataDirs(const QByteArray& value) : Old(qgetenv("XDG_DATA_DIRS")) { qputenv("XDG_DATA_DIRS", value); }
    ~DataDirs() { qputenv("XDG_DATA_DIRS", Old); }
    QByteArray Old;
};

} // namespace

class IconSetsTest : public QObject {
    Q_OBJECT
private slots:
    // A new temporary folder replaces the previous test's folder, so no configuration carries over
    // between tests.
    void init()
    {
        m_home = std::make_unique<QTemporaryDir>();
        qputenv("XDG_CONFIG_HOME", m_home->path().toUtf8());
        WriteConfig("0", {});
        m_messages.SetDefaultTexts();
    }

    // Each set as one picture, into $QUORVANE_ICONSET_PICTURES (else a temporary folder).
    void everySetHasAPictureInEverySlot()
    {
        RecordingQtHost host;
        ConfigStore config(host);
        IconSets sets(config, host, m_messages);
        // Building the Adwaita set needs the installed theme; without it the test fails with this
        // message rather than with unclear picture errors.
        QVERIFY2(QFile::exists("/usr/share/icons/Adwaita/index.theme"),
                 "install the Debian package adwaita-icon-theme");
        {
            DataDirs installed("/usr/share");
            sets.BuildDesktopSet("Adwaita");
        }
        QVERIFY(host.Errors.empty());

        QTemporaryDir temporary;
        // Set the variable to keep the sheets for looking at. Otherwise they go into a folder that
        // is removed when the test ends.
        QString folder = qEnvironmentVariable("QUORVANE_ICONSET_PICTURES");
        if (folder.isEmpty()) folder = temporary.path();
        QVERIFY(QDir().mkpath(folder));
        const std::vector<std::pair<QString, const ImageList*>> named{
            {"0-oxygen", &sets.ImageListThemeOxygen},         {"1-tango", &sets.ImageListThemeTango},
            {"2-aesthetica", &sets.ImageListThemeAesthetica}, {"3-custom", &sets.ImageListThemeCustom},
            {"4-elementary", &sets.ImageListThemeElementary}, {"5-system-Adwaita", &sets.ImageListThemeLinuxSystem},
        };
        for (const auto& [name, list] : named) {
            QCOMPARE(list->Count(), 36);
            for (int slot = 0; slot < 36; ++slot) {
                QVERIFY2(!list->Picture(slot).isNull(), qPrintable(name + " " + QString::number(slot)));
                QCOMPARE(list->Picture(slot).size(), QSize(16, 16));
            }
            QVERIFY(Render(*list).save(folder + "/" + name + ".png", "PNG"));
        }
        qInfo("icon set pictures in %s", qPrintable(folder));

        // Real pictures, a different one for each built-in set.
        const QImage fallback = ImageOf(sets.FallbackPicture());
        // Slot 0 of the first five sets must differ from the fallback and from each other. Index 3
        // is left out of the pairs: with no custom files configured, its pictures are Oxygen's.
        // Index 5, the system set, is checked below.
        for (std::size_t a = 0; a < 5; ++a) {
            QVERIFY(ImageOf(named[a].second->Picture(0)) != fallback);
            for (std::size_t b = a + 1; b < 5; ++b)
                if (b != 3 && a != 3)
                    QVERIFY(ImageOf(named[a].second->Picture(0)) != ImageOf(named[b].second->Picture(0)));
        }
        // The system set took the theme's folder and kept the Oxygen pictures where it must.
        const ImageList& system = sets.ImageListThemeLinuxSystem;
        QVERIFY(ImageOf(system.Picture(0)) != ImageOf(sets.ImageListThemeOxygen.Picture(0)));
        // These slots keep Oxygen's pictures even when a desktop theme is used.
        for (int slot : {10, 14, 15, 17, 20})
            QCOMPARE(ImageOf(system.Picture(slot)), ImageOf(sets.ImageListThemeOxygen.Picture(slot)));
    }

    // The legend of the progress page: good 14, bad 15, skipped 16, written 17, I/O error 18,
    // missing 8; an unusable line looks like an I/O error, a name left out like a cancel.
    void everyOutcomeHasItsPicture()
    {
        // Each outcome paired with the slot it must show. Both InvalidEntry and IOError use slot
        // 18.
        const std::pair<EntryOutcome, int> cases[] = {
            {EntryOutcome::Correct, 14},      {EntryOutcome::Wrong, 15},      {EntryOutcome::Skipped, 16},
            {EntryOutcome::Written, 17},      {EntryOutcome::IOError, 18},    {EntryOutcome::Missing, 8},
            {EntryOutcome::InvalidEntry, 18}, {EntryOutcome::NotWritten, 25},
        };
        for (const auto& [outcome, slot] : cases) QCOMPARE(OutcomePictureSlot(outcome), slot);
    }

    // The title bar takes the small pictures, the task switcher the large ones; each size is
    // drawn for itself rather than scaled from another.
    void programIconComesInEveryDrawnSize()
    {
        const QIcon icon = ProgramIcon();
        const QList<QSize> sizes = icon.availableSizes();
        // Each size must be present on its own; availableSizes lists only the sizes that were
        // added.
        for (int side : {16, 22, 24, 32, 48, 64, 128, 256})
            QVERIFY2(sizes.contains(QSize(side, side)), qPrintable(QString::number(side)));
        QVERIFY(!icon.pixmap(16).toImage().isNull());
    }

    void customSetTakesThePictureFilesThatExist()
    {
        const QString red = m_home->path() + "/pictures/red one.png";
        WritePicture(red, Qt::red);
        // Style 3 selects the custom set. Slots 3 and 33 name a file that exists, slot 5 one that
        // does not, and every other slot a blank.
        WriteConfig("3", {{3, red}, {5, m_home->path() + "/pictures/missing.png"}, {33, red}});
        RecordingQtHost host;
        ConfigStore config(host);
        IconSets sets(config, host, m_messages);
        sets.LoadCustomIconSet();
        QCOMPARE(&sets.CurrentIconList(), &sets.ImageListThemeCustom);
        const ImageList& custom = sets.ImageListThemeCustom;
        QCOMPARE(ImageOf(custom.Picture(3)), Filled(Qt::red));
        QCOMPARE(ImageOf(custom.Picture(33)), Filled(Qt::red));
        // A missing file and a slot with no entry, such as 34, both take Oxygen's picture, and
        // neither raises an error.
        QCOMPARE(ImageOf(custom.Picture(5)), ImageOf(sets.ImageListThemeOxygen.Picture(5)));
        QCOMPARE(ImageOf(custom.Picture(34)), ImageOf(sets.ImageListThemeOxygen.Picture(34)));
        QVERIFY(host.Errors.empty());

        // Changing Setting::IconSet switches CurrentIconList with no reload. The value 9, which
        // matches none of the listed choices, also leads to the system list.
        for (const auto& [choice, list] :
             std::vector<std::pair<IconSet, ImageList*>>{{IconSet::Oxygen, &sets.ImageListThemeOxygen},
                                                         {IconSet::Aesthetica, &sets.ImageListThemeAesthetica},
                                                         {IconSet::Elementary, &sets.ImageListThemeElementary},
                                                         {IconSet::DesktopTheme, &sets.ImageListThemeLinuxSystem},
                                                         {static_cast<IconSet>(9), &sets.ImageListThemeLinuxSystem}}) {
            config.Set<IconSet>(Setting::IconSet, choice);
            QCOMPARE(&sets.CurrentIconList(), list);
        }
    }

    void systemSetFromASmallTheme()
    {
        const QString share = m_home->path() + "/share";
        // Mini gives folder at 16 pixels, process-stop at 16 and list-add only at 32, and inherits
        // hicolor. Its Directories line ends with a comma.
        WriteText(share + "/icons/Mini/index.theme",
                  "[Icon Theme]\nName=Mini\nExample=folder\n"
                  "Directories=16x16/places,32x32/actions,16x16/actions,\nInherits=hicolor\n");
        WritePicture(share + "/icons/Mini/16x16/places/folder.png", Qt::blue);
        WritePicture(share + "/icons/Mini/32x32/actions/list-add.png", Qt::cyan);
        WritePicture(share + "/icons/Mini/16x16/actions/process-stop.png", Qt::green);
        WritePicture(share + "/icons/hicolor/16x16/mimetypes/text-x-generic.png", Qt::yellow);
        // A theme whose Directories entry is empty, used to trigger the error path.
        WriteText(share + "/icons/Broken/index.theme", "[Icon Theme]\nName=Broken\nExample=folder\nDirectories=\n");
        DataDirs mine(share.toUtf8());

        RecordingQtHost host;
        ConfigStore config(host);
        IconSets sets(config, host, m_messages);
        sets.BuildDesktopSet("Mini");
        const ImageList& system = sets.ImageListThemeLinuxSystem;
        const ImageList& oxygen = sets.ImageListThemeOxygen;
        QCOMPARE(ImageOf(system.Picture(0)), Filled(Qt::blue));
        // Slot 5 comes from the inherited hicolor theme, through its text-x-generic picture.
        QCOMPARE(ImageOf(system.Picture(5)), Filled(Qt::yellow));
        // Slot 25 found its second choice; slot 31 exists only at 32 pixels.
        QCOMPARE(ImageOf(system.Picture(25)), Filled(Qt::green));
        QCOMPARE(ImageOf(system.Picture(33)), Filled(Qt::green));
        // Slot 31's picture exists only at 32 pixels and slot 2 has none at all, so both get the
        // fallback rather than Oxygen's picture.
        QCOMPARE(ImageOf(system.Picture(31)), ImageOf(sets.FallbackPicture()));
        QCOMPARE(ImageOf(system.Picture(2)), ImageOf(sets.FallbackPicture()));
        for (int slot : {10, 14, 15, 17, 20, 29, 30, 34, 35})
            QCOMPARE(ImageOf(system.Picture(slot)), ImageOf(oxygen.Picture(slot)));
        QVERIFY(host.Errors.empty());

        // A broken index.theme says so once and leaves the set as it was.
        sets.BuildDesktopSet("Broken");
        // Exactly one error for Broken; the pictures from Mini stay in place.
        QCOMPARE(host.Errors.size(), std::size_t(1));
        QCOMPARE(ImageOf(system.Picture(0)), Filled(Qt::blue));

        // At start, a stored desktop theme is built; one that has gone resets the choice.
        WriteConfig("7", {}, "Mini");
        IconSets again(config, host, m_messages);
        again.SetUpAtStart();
        // The list is sorted and holds only the themes with an index.theme, so hicolor is not in
        // it.
        QCOMPARE(again.Themes.IconThemeList, (std::vector<std::string>{"Broken", "Mini"}));
        QCOMPARE(ImageOf(again.ImageListThemeLinuxSystem.Picture(0)), Filled(Qt::blue));
        WriteConfig("7", {}, "Gone");
        again.SetUpAtStart();
        // The vanished theme "Gone" sets the choice back to Oxygen and adds the second error.
        QVERIFY(config.Get<IconSet>(Setting::IconSet) == IconSet::Oxygen);
        QCOMPARE(host.Errors.size(), std::size_t(2));
    }

private:
    void WriteText(const QString& path, const std::string& text)
    {
        QDir().mkpath(QFileInfo(path).path());
        // Binary mode writes each "\n" exactly as given.
        std::ofstream(path.toStdString(), std::ios::binary) << text;
    }

    // Writes the style index, the desktop theme name (default "*") and entries Icon#0 to Icon#33.
    // A slot with no file is written as a single space.
    void WriteConfig(const QString& style, const std::map<int, QString>& icons, const QString& theme = "*")
    {
        std::string text = "[TreeViewStyle]\nItemIndex=" + style.toStdString() +
                           "\n[Linux-Other-IconTheme]\nIconThemeName=" + theme.toStdString() + "\n[TreeViewIconSet]\n";
        for (int n = 0; n <= 33; ++n) {
            const auto found = icons.find(n);
            text += "Icon#" + std::to_string(n) + "=" +
                    (found == icons.end() ? std::string(" ") : found->second.toStdString()) + "\n";
        }
        WriteText(m_home->path() + "/quorvane/quorvane.cfg", text);
    }

    std::unique_ptr<QTemporaryDir> m_home;
    MessageTexts m_messages;
};

QTEST_MAIN(IconSetsTest)
#include "tst_iconsets.moc"
