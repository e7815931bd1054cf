#pragma once

#include "icons/ImageList.h"
#include "jobs/EntryOutcome.h"
#include "settings/IconThemes.h"
#include "settings/SettingChoices.h"

#include <QPixmap>
#include <QString>

#include <string>

class ConfigStore;
class MessageTexts;
class UiHost;

// The slot of the picture that shows an entry's outcome in the progress views (and in the
// legend of the progress page).
int OutcomePictureSlot(EntryOutcome outcome);

// The six icon sets the program draws with: five built in (their pictures are embedded when
// the program is built) and the system set, filled at run time from a desktop icon theme.
// The settings dialog owns them; every window that draws icons asks for CurrentIconList().
class IconSets {
public:
    IconSets(ConfigStore& config, UiHost& host, const MessageTexts& messages);

    ImageList ImageListThemeOxygen;
    ImageList ImageListThemeTango;
    ImageList ImageListThemeAesthetica;
    ImageList ImageListThemeCustom;
    ImageList ImageListThemeElementary;
    ImageList ImageListThemeLinuxSystem;
    // The desktop icon themes, their lookup state and its debug lines.
    IconThemes Themes;

    // The set that the icon-set setting chooses.
    ImageList& CurrentIconList();
    // The set of one choice; a desktop theme, or any number the choices do not know, gives
    // the system set.
    ImageList& IconList(IconSet choice);

    // Slots 0 to 33 of the Custom set from the picture files of the custom-icon settings;
    // names that are no existing file leave their slot as it is.
    void LoadCustomIconSet();
    // Fills the system set from the theme (IconBaseDir must be set). A broken "index.theme"
    // leaves the set as it was.
    void BuildSystemIconSet(const std::string& theme);
    // At the program's start: finds the installed themes and builds the system set from the
    // stored choice ("System" unless a desktop theme is chosen).
    void SetUpAtStart();
    // A desktop theme chosen in the settings: finds the icon folder again and builds from it.
    void BuildDesktopSet(const std::string& theme);

    // The picture for an icon that cannot be found.
    const QPixmap& FallbackPicture() const { return m_fallback; }

private:
    void FillBuiltInSet(ImageList& list, const QString& setName);
    void SetSlot(int slot, const std::string& path);

    ConfigStore& m_config;
    UiHost& m_host;
    QPixmap m_fallback;
};
