#pragma once

#include <QWidget>

#include <memory>
#include <string>
#include <vector>

class ConfigStore;
class IconSets;
class ImageList;
class SettingBindings;
class UiHost;
namespace Ui {
class IconsPage;
}

// The nodes of the icon sample: six groups, each leaf showing the picture of one slot.
struct IconSampleNode {
    const char* Text;
    int Slot; // -1 for a group
};
extern const IconSampleNode kIconSampleNodes[43];

// A page of the settings dialog: the icon set, a sample of its pictures, and the pictures of the
// Custom set, which are stored the moment they are chosen.
class IconsPage : public QWidget {
    Q_OBJECT
public:
    IconsPage(IconSets& icons, ConfigStore& config, UiHost& host, QWidget* parent = nullptr);
    ~IconsPage() override;

    void Bind(SettingBindings& bindings);
    // The desktop icon themes found at start, offered after the built-in sets.
    void AddDesktopThemes(const std::vector<std::string>& themes);
    // The choice as stored, and its sample.
    void ShowStoredChoice(bool debugMode);
    // Picks an item as the user does: the sample follows.
    void ChooseSet(int index);
    // The text of the chosen set; empty when none is chosen.
    std::string ChosenSetName() const;
    // The set the sample shows.
    const ImageList& SampleSet() const { return *m_sample; }
    // Puts the picture into slot `slot` of the Custom set and stores its path at once; false
    // (with a message) for a path that cannot be stored or a file that is no picture.
    bool EditCustomIcon(int slot, const QString& path);

    QString ChooserTitle = QStringLiteral("Please select a valid graphic file :");
    QString ChooserFilter = QStringLiteral("Graphic|*.png;*.ico;*.jpg");

signals:
    void DebugLogRequested();
    // The debug lines of a desktop theme's lookups.
    void ThemeDebugLines(const std::vector<std::string>& lines);

private:
    void SetChosen(int index);
    void ShowSample(const ImageList& set);
    void ChooseCustomIcon();

    IconSets& m_icons;
    ConfigStore& m_config;
    UiHost& m_host;
    std::unique_ptr<Ui::IconsPage> m_ui;
    const ImageList* m_sample = nullptr;
};
