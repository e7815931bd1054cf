/*
 * Builds six picture lists of 36 slots each. Four are built from a table and from pictures
 * embedded as Qt resources, a custom one from picture files named in the settings, and a system
 * one from icons looked up in a desktop icon theme. The constructor fills the four table-built
 * lists, then copies the Oxygen list into the custom and system lists as their starting point;
 * LoadCustomIconSet and BuildSystemIconSet later overwrite slots of those copies. A slot whose
 * picture cannot be had gets the drawn fallback picture. OutcomePictureSlot maps an entry outcome
 * to the slot that shows it.
 */
#include "icons/IconSets.h"

#include "icons/DrawnIcons.h"
#include "host/UiHost.h"
#include "settings/ConfigStore.h"
#include "settings/IconThemeAtStart.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QTextStream>

// The embedded pictures live in a static library; their registration must be asked for.
static void InitIconSetResources()
{
    // Q_INIT_RESOURCE cannot be used inside a namespace, so this helper stands outside the
    // anonymous one.
    Q_INIT_RESOURCE(iconsets);
}

namespace {

// A picture named by the embedded table: a drawn one, or the one embedded for the slot.
QPixmap TablePicture(const QString& source, const QString& resource)
{
    // The six characters of "drawn:" are cut off, so "drawn:check" asks DrawnIcon for "check". Any
    // other source loads the resource path instead, and a resource that is not there gives a null
    // picture.
    if (source.startsWith(QLatin1String("drawn:"))) return DrawnIcon(source.mid(6));
    return QPixmap(resource);
}

// The emblem small over the bottom right corner of the picture.
QPixmap WithEmblem(const QPixmap& picture, const QPixmap& emblem)
{
    QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // 5/8 of 16 pixels is 10, so the emblem fills the 10 by 10 square from (6, 6) to the bottom
    // right corner.
    const int size = kIconSize * 5 / 8;
    painter.drawPixmap(QRect(kIconSize - size, kIconSize - size, size, size), emblem);
    painter.end();
    return QPixmap::fromImage(image);
}

bool IsFile(const std::string& path)
{
    const QFileInfo info(QString::fromStdString(path));
    return info.exists() && !info.isDir();
}

} // namespace

int OutcomePictureSlot(EntryOutcome outcome)
{
    switch (outcome) {
    case EntryOutcome::Correct: return 14;
    case EntryOutcome::Wrong: return 15;
    case EntryOutcome::Skipped: return 16;
    case EntryOutcome::Written: return 17;
    case EntryOutcome::Missing: return 8;
    // A line without a usable checksum is shown like a file that could not be read.
    case EntryOutcome::IOError:
    case EntryOutcome::InvalidEntry: return 18;
    case EntryOutcome::NotWritten: return 25;
    }
    // Reached only for a value outside the enumerators, which gets the same slot as a file that
    // could not be read.
    return 18;
}

// m_fallback is initialized before the body runs, so FillBuiltInSet can put it into slots that
// would otherwise stay empty.
IconSets::IconSets(ConfigStore& config, UiHost& host, const MessageTexts& messages)
    : Themes(host, messages), m_config(config), m_host(host), m_fallback(DrawnIcon(QStringLiteral("fallback")))
{
    // The resources must be registered before the first table read; otherwise the ":/iconsets"
    // paths find nothing.
    InitIconSetResources();
    FillBuiltInSet(ImageListThemeOxygen, QStringLiteral("oxygen"));
    FillBuiltInSet(ImageListThemeTango, QStringLiteral("tango"));
    FillBuiltInSet(ImageListThemeAesthetica, QStringLiteral("aesthetica"));
    FillBuiltInSet(ImageListThemeElementary, QStringLiteral("elementary"));
    // The Custom set starts as the Oxygen set; the system set too, until a theme fills it
    // (its checksum-file slot is never filled from a theme).
    ImageListThemeCustom = ImageListThemeOxygen;
    ImageListThemeLinuxSystem = ImageListThemeOxygen;
}

void IconSets::FillBuiltInSet(ImageList& list, const QString& setName)
{
    // The whole table is read once for each set, and only lines whose first field names this set
    // are kept. A line holds the set, the slot, the picture source and an optional emblem source,
    // separated by spaces.
    QFile table(QStringLiteral(":/iconsets/IconSets.txt"));
    // Without the table the set keeps the null pictures it was made with, and the fallback pass
    // below is not reached.
    if (!table.open(QIODevice::ReadOnly | QIODevice::Text)) return;
    QTextStream in(&table);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (fields.size() < 3 || fields[0] != setName) continue;
        const int slot = fields[1].toInt();
        // The slot is padded to two digits: set "tango", slot 7 gives ":/iconsets/tango/07",
        // followed by ".png" or "-emblem.png".
        const QString stem = QStringLiteral(":/iconsets/%1/%2").arg(setName).arg(slot, 2, 10, QLatin1Char('0'));
        QPixmap picture = TablePicture(fields[2], stem + QStringLiteral(".png"));
        // The fallback replaces a missing picture before any emblem is drawn over it.
        if (picture.isNull()) picture = m_fallback;
        if (fields.size() > 3)
            picture = WithEmblem(picture, TablePicture(fields[3], stem + QStringLiteral("-emblem.png")));
        // Replace ignores a slot number out of range; a slot listed twice keeps its last line.
        list.Replace(slot, picture);
    }
    // Slots that no table line filled get the fallback.
    for (int slot = 0; slot < list.Count(); ++slot)
        if (list.Picture(slot).isNull()) list.Replace(slot, m_fallback);
}

ImageList& IconSets::IconList(IconSet choice)
{
    switch (choice) {
    case IconSet::Oxygen: return ImageListThemeOxygen;
    case IconSet::Tango: return ImageListThemeTango;
    case IconSet::Aesthetica: return ImageListThemeAesthetica;
    case IconSet::Custom: return ImageListThemeCustom;
    case IconSet::Elementary: return ImageListThemeElementary;
    default: return ImageListThemeLinuxSystem;
    }
}

ImageList& IconSets::CurrentIconList()
{
    return IconList(m_config.Get<IconSet>(Setting::IconSet));
}

void IconSets::LoadCustomIconSet()
{
    // Only 34 of the 36 slots can be chosen.
    for (int n = 0; n < NumberOf(Setting::CustomIcon); ++n) {
        // Slot n takes the n-th custom-icon setting. A name that is no existing file, an empty
        // name included, keeps the slot's current picture.
        const std::string name = m_config.Get<std::string>(Setting::CustomIcon, n);
        if (!IsFile(name)) continue;
        const QPixmap picture(QString::fromStdString(name));
        // A file that Qt cannot read as a picture is reported, and its slot is kept.
        if (picture.isNull()) {
            m_host.ShowError("Unsupported picture file : " + name);
            continue;
        }
        // A failed replace is reported, and the program is then ended through EndProgram.
        if (!ImageListThemeCustom.Replace(n, picture)) {
            m_host.ShowError(
                "Exception on setup custom image theme !\r\nCannot replace entry in \"ImageListThemeCustom\" at position " +
                std::to_string(n));
            EndProgram(m_host, 0);
        }
    }
}

void IconSets::SetSlot(int slot, const std::string& path)
{
    QPixmap picture;
    // An empty path or "-1" loads nothing, and neither does a file that cannot be read; each gives
    // the fallback picture.
    if (!path.empty() && path != "-1") picture.load(QString::fromStdString(path));
    if (picture.isNull()) picture = m_fallback;
    ImageListThemeLinuxSystem.Replace(slot, picture);
}

void IconSets::BuildSystemIconSet(const std::string& theme)
{
    struct Lookup {
        int Slot;
        const char* Icon;
        const char* Context;
        const char* OtherIcon = nullptr; // looked up when the first gives nothing
        const char* OtherContext = nullptr;
        bool OxygenWhenMissing = false; // else the fallback picture
    };
    // In this order; slot 20 is never touched.
    static const Lookup lookups[] = {
        {0, "folder.png", "places"},
        {1, "folder-open.png", "status"},
        {2, "unknown.png", "mimetypes"},
        {3, "package-x-generic.png", "mimetypes"},
        {4, "image-x-generic.png", "mimetypes"},
        {5, "text-x-generic.png", "mimetypes"},
        {6, "application-x-executable.png", "mimetypes"},
        {7, "audio-x-generic.png", "mimetypes"},
        {8, "dialog-warning.png", "status"},
        {9, "document-properties.png", "actions"},
        {10, nullptr, nullptr},
        {11, "document-save-as.png", "actions"},
        {32, "document-open.png", "actions"},
        {12, "application-x-cd-image.png", "mimetypes", "unknown.png", "mimetypes"},
        {13, "video-x-generic.png", "mimetypes"},
        {14, nullptr, nullptr},
        {15, nullptr, nullptr},
        {16, "arrow-right-double.png", "action", "media-skip-forward.png", "action"},
        {17, nullptr, nullptr},
        {18, "dialog-error.png", "status"},
        {19, "view-refresh.png", "actions"},
        {21, "preferences-system.png", "categories"},
        {22, "application-exit.png", "actions"},
        {23, "document-decrypt.png", "actions", "changes-allow.png", "status"},
        {24, "document-encrypt.png", "actions", "changes-prevent.png", "status"},
        {25, "dialog-cancel.png", "actions", "process-stop.png", "actions"},
        {26, "edit-delete.png", "actions"},
        {27, "dialog-information.png", "status"},
        {28, "arrow-right-double.png", "action", "media-skip-forward.png", "action"},
        {30, "view-filter.png", "action", nullptr, nullptr, true},
        {31, "list-add.png", "actions"},
        {33, "process-stop.png", "actions"},
        {34, "view-list-tree.png", "actions", nullptr, nullptr, true},
        {35, "view-list-details.png", "actions", nullptr, nullptr, true},
        {29, "view-filter2.png", "action", nullptr, nullptr, true},
    };

    // A broken index.theme shows itself on the first lookup; the set then keeps its pictures.
    if (Themes.FindThemeIcon("folder.png", "places", theme) == "-1") return;
    // Each slot takes the first of these that applies: the Oxygen picture for entries without an
    // icon name, the theme's first icon, the theme's second icon, and the Oxygen picture where the
    // entry asks for it. Otherwise the slot gets whatever SetSlot makes of the path, which is the
    // fallback for an empty one.
    for (const Lookup& lookup : lookups) {
        if (lookup.Icon == nullptr) {
            ImageListThemeLinuxSystem.Replace(lookup.Slot, ImageListThemeOxygen.Picture(lookup.Slot));
            continue;
        }
        // For example, slot 12 asks for "application-x-cd-image.png" and, when the theme has none,
        // for "unknown.png"; a path still empty after both gives the fallback.
        std::string path = Themes.FindThemeIcon(lookup.Icon, lookup.Context, theme);
        if (path.empty() && lookup.OtherIcon != nullptr)
            path = Themes.FindThemeIcon(lookup.OtherIcon, lookup.OtherContext, theme);
        if (path.empty() && lookup.OxygenWhenMissing) {
            ImageListThemeLinuxSystem.Replace(lookup.Slot, ImageListThemeOxygen.Picture(lookup.Slot));
            continue;
        }
        SetSlot(lookup.Slot, path);
    }
}

void IconSets::SetUpAtStart()
{
    const std::string theme = IconThemeAtStart(m_config, Themes);
    // With no theme from the stored choice, the system set stays the Oxygen copy made in the
    // constructor.
    if (!theme.empty()) BuildSystemIconSet(theme);
}

void IconSets::BuildDesktopSet(const std::string& theme)
{
    // The debug log is emptied and IconBaseDir is set again before building, because
    // BuildSystemIconSet needs IconBaseDir set.
    Themes.ClearDebugLog();
    Themes.IconBaseDir = Themes.IconBaseFolder();
    BuildSystemIconSet(theme);
}
