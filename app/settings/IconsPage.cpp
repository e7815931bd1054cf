/*
 * Shows a chosen icon set as a tree of sample pictures and lets the Custom set's pictures be
 * replaced one slot at a time. The constructor builds the tree from kIconSampleNodes and wires the
 * combo box, the tree and the buttons. ShowStoredChoice must run after the bindings have loaded
 * the IconSet setting, because it reads the combo box's index. SetChosen fetches or builds the
 * matching ImageList, and ShowSample paints every leaf from it and remembers it in m_sample.
 * EditCustomIcon writes a picture into the Custom list and its path into the configuration at
 * once, not on Ok.
 */
#include "settings/IconsPage.h"

#include "host/UiHost.h"
#include "icons/IconSets.h"
#include "overview/FileDialogFilter.h"
#include "settings/ConfigStore.h"
#include "settings/SettingBindings.h"
#include "ui_IconsPage.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>

// A row with Slot -1 opens a group, and each following row up to the next group becomes one of its
// leaves, so the first row must be a group. Slots index an ImageList and may repeat, as 21 does
// for Options and Settings.
const IconSampleNode kIconSampleNodes[43] = {
    {"MIME Types", -1},
    {"Audio", 7},
    {"Video", 13},
    {"Archive", 3},
    {"Text", 5},
    {"Application", 6},
    {"Picture", 4},
    {"SFV / MD5", 20},
    {"Image (CD / DVD)", 12},
    {"Other / Unkown", 2},
    {"Button Icons", -1},
    {"Cancel", 25},
    {"Skip", 28},
    {"Comment", 10},
    {"Save", 11},
    {"Retry", 19},
    {"Info", 27},
    {"Directory Filter", 29},
    {"File Filter", 30},
    {"Add", 31},
    {"Open", 32},
    {"Stop", 33},
    {"Tree View", 34},
    {"Deatil View", 35},
    {"Folder Icons", -1},
    {"Folder (Closed)", 0},
    {"Folder (Open)", 1},
    {"Status Icons", -1},
    {"File Good", 14},
    {"File Bad", 15},
    {"File CRC written", 17},
    {"File I/O Error", 18},
    {"File Missing", 8},
    {"File Skipped", 16},
    {"Lock (Open)", 23},
    {"Lock (Closed)", 24},
    {"Popup Menu", -1},
    {"Remove File", 26},
    {"Properties", 9},
    {"Options", 21},
    {"Main Menu", -1},
    {"Settings", 21},
    {"Quit", 22},
};

IconsPage::IconsPage(IconSets& icons, ConfigStore& config, UiHost& host, QWidget* parent)
    : QWidget(parent), m_icons(icons), m_config(config), m_host(host), m_ui(std::make_unique<Ui::IconsPage>())
{
    m_ui->setupUi(this);
    QTreeWidgetItem* group = nullptr;
    for (const IconSampleNode& node : kIconSampleNodes) {
        if (node.Slot < 0) {
            group = new QTreeWidgetItem(m_ui->TreeViewIconSample, {QString::fromUtf8(node.Text)});
            continue;
        }
        auto* leaf = new QTreeWidgetItem(group, {QString::fromUtf8(node.Text)});
        // The slot is kept in UserRole. Group items carry no such data, which is how
        // ChooseCustomIcon tells them from leaves.
        leaf->setData(0, Qt::UserRole, node.Slot);
    }
    m_ui->TreeViewIconSample->expandAll();
    // Editing needs a current tree item, so the button starts disabled. The lambda below enables
    // it whenever any item, group or leaf, becomes current.
    m_ui->ButtonCustomIconEdit->setEnabled(false);
    connect(m_ui->ComboBox1, &QComboBox::activated, this, &IconsPage::SetChosen);
    connect(m_ui->TreeViewIconSample, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { m_ui->ButtonCustomIconEdit->setEnabled(item != nullptr); });
    connect(m_ui->ButtonCustomIconEdit, &QPushButton::clicked, this, &IconsPage::ChooseCustomIcon);
    connect(m_ui->ButtonViewDebugLog, &QPushButton::clicked, this, &IconsPage::DebugLogRequested);
    // Starts with a real list so SampleSet has something to return before any sample has been
    // shown.
    m_sample = &m_icons.ImageListThemeOxygen;
}

IconsPage::~IconsPage() = default;

void IconsPage::Bind(SettingBindings& bindings)
{
    bindings.Choice(Setting::IconSet, m_ui->ComboBox1);
}

void IconsPage::AddDesktopThemes(const std::vector<std::string>& themes)
{
    for (const std::string& theme : themes) m_ui->ComboBox1->addItem(QString::fromStdString(theme));
}

void IconsPage::ShowStoredChoice(bool debugMode)
{
    m_ui->ButtonViewDebugLog->setVisible(debugMode);
    // The Custom set is loaded before any sample of it can be shown.
    m_icons.LoadCustomIconSet();
    // Files of earlier versions may name a desktop theme with the System set's number.
    if (m_ui->ComboBox1->currentIndex() == static_cast<int>(IconSet::System)) {
        const QString theme = QString::fromStdString(m_config.Get<std::string>(Setting::DesktopIconTheme));
        const int named = m_ui->ComboBox1->findText(theme);
        // Only a match past the System item counts. findText gives -1 for an unknown name, and a
        // built-in item's index must not be taken, so in both cases the System item stays chosen.
        if (named > static_cast<int>(IconSet::System)) m_ui->ComboBox1->setCurrentIndex(named);
    }
    const int index = m_ui->ComboBox1->currentIndex();
    // A number that names no item keeps its set until another is picked.
    if (index < 0) {
        m_ui->ButtonCustomIconEdit->setVisible(false);
        ShowSample(m_icons.CurrentIconList());
    } else {
        // Fetches or builds the chosen set exactly as a user's pick would.
        SetChosen(index);
    }
    // Making the first group current also enables the edit button through the currentItemChanged
    // handler.
    m_ui->TreeViewIconSample->setCurrentItem(m_ui->TreeViewIconSample->topLevelItem(0));
}

void IconsPage::ChooseSet(int index)
{
    m_ui->ComboBox1->setCurrentIndex(index);
    SetChosen(index);
}

std::string IconsPage::ChosenSetName() const
{
    // StoreControls writes the desktop theme name only when this text is not empty.
    return m_ui->ComboBox1->currentIndex() < 0 ? std::string() : m_ui->ComboBox1->currentText().toStdString();
}

void IconsPage::SetChosen(int index)
{
    // Clears the lookup log so the lines emitted at the end belong to this pick only.
    m_icons.Themes.ClearDebugLog();
    const auto choice = static_cast<IconSet>(index);
    m_ui->ButtonCustomIconEdit->setVisible(choice == IconSet::Custom);
    // The built-in sets come before System in both the enum and the combo box, so they only need a
    // lookup and no build.
    if (choice < IconSet::System) {
        ShowSample(m_icons.IconList(choice));
        return;
    }
    // The System set is built as at start; any later item is a desktop theme by its name.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_icons.BuildDesktopSet(choice == IconSet::System ? "System" : m_ui->ComboBox1->itemText(index).toStdString());
    // System and every named desktop theme are built into the same ImageListThemeLinuxSystem list.
    ShowSample(m_icons.ImageListThemeLinuxSystem);
    QApplication::restoreOverrideCursor();
    // Emitted after the cursor is restored, and it carries only this build's log.
    emit ThemeDebugLines(m_icons.Themes.DebugLog);
}

void IconsPage::ShowSample(const ImageList& set)
{
    // Remembered before painting so that EditCustomIcon can tell whether the Custom set is the one
    // on show.
    m_sample = &set;
    QTreeWidget& tree = *m_ui->TreeViewIconSample;
    for (int g = 0; g < tree.topLevelItemCount(); ++g) {
        QTreeWidgetItem* group = tree.topLevelItem(g);
        for (int n = 0; n < group->childCount(); ++n) {
            QTreeWidgetItem* leaf = group->child(n);
            // Only the children of top-level items are visited, so groups keep no icon. Each leaf
            // reads its slot back from UserRole.
            leaf->setIcon(0, set.Icon(leaf->data(0, Qt::UserRole).toInt()));
        }
    }
}

bool IconsPage::EditCustomIcon(int slot, const QString& path)
{
    const std::string name = path.toStdString();
    // The limit counts bytes of the UTF-8 text, not characters. For example, a path of 200
    // two-byte letters is 400 bytes and is refused.
    if (name.size() > 255) {
        m_host.ShowError("The path of the file is longer than 255 characters and cannot be stored :\r\n" + name);
        return false;
    }
    const QPixmap picture(path);
    if (picture.isNull()) {
        m_host.ShowError("Unsupported picture file : " + name);
        return false;
    }
    // An out-of-range slot is refused without a message and changes nothing. This check comes
    // after the file checks, so a bad file still gets its message first.
    if (slot < 0 || slot >= NumberOf(Setting::CustomIcon)) return false;
    m_icons.ImageListThemeCustom.Replace(slot, picture);
    // The path is stored under the slot's own index of CustomIcon straight away.
    m_config.Set<std::string>(Setting::CustomIcon, name, slot);
    // Repaints only when the Custom list is on show, since no other list has changed.
    if (m_sample == &m_icons.ImageListThemeCustom) ShowSample(m_icons.ImageListThemeCustom);
    return true;
}

void IconsPage::ChooseCustomIcon()
{
    const QTreeWidgetItem* item = m_ui->TreeViewIconSample->currentItem();
    // Groups hold no UserRole data, so a click while a group is current does nothing.
    if (!item || !item->data(0, Qt::UserRole).isValid()) return;
    const QString path = QFileDialog::getOpenFileName(this, ChooserTitle, {}, FileDialogFilter(ChooserFilter));
    // An empty path means the chooser was cancelled.
    if (!path.isEmpty()) EditCustomIcon(item->data(0, Qt::UserRole).toInt(), path);
}
