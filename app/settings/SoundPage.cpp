/*
 * Edits the running program's sound event table in place, and the player settings through the
 * dialog's bindings. A row selected in the tree sets m_event, which indexes both the tree and
 * SoundEventTable. The file chooser and the "Play Sound" switch write straight into that entry, so
 * their changes hold even when the dialog is cancelled. The radio group and the custom player path
 * are loaded and stored by SettingBindings. PlaySelected borrows the custom path for a single
 * play. ShowEvents must run after construction, because it gives the rows their icons and selects
 * the first event.
 */
#include "settings/SoundPage.h"

#include "host/UiHost.h"
#include "icons/ImageList.h"
#include "settings/SettingBindings.h"
#include "settings/SoundEvents.h"
#include "ui_SoundPage.h"

#include <QApplication>
#include <QFileDialog>
#include <QSignalBlocker>

namespace {

// One row of the event list: its caption and the image-list slot of its icon. The nth entry of
// kEventNodes is the nth row and stands for SoundEventTable entry n and SoundEvent value n, so the
// order here ties each caption to its event.
struct EventNode {
    const char* Text;
    int Slot;
};
constexpr EventNode kEventNodes[kSoundEventCount] = {
    {"Event Wrong Checksum", 15}, {"Event File Correct", 14},     {"Event I/O Error", 18},
    {"Event File Skipped", 16},   {"Event Checksum Written", 17}, {"Event Task Complete", 27},
};

// Counts the bytes of the std::string, so for UTF-8 a non-ASCII character counts more than once. A
// 255-byte path passes, while a 256-byte one shows the error with the path and is refused.
bool Storable(UiHost& host, const std::string& path)
{
    if (path.size() <= 255) return true;
    host.ShowError("The path of the file is longer than 255 characters and cannot be stored :\r\n" + path);
    return false;
}

} // namespace

SoundPage::SoundPage(SoundEvents& sounds, UiHost& host, QWidget* parent)
    : QWidget(parent), m_sounds(sounds), m_host(host), m_ui(std::make_unique<Ui::SoundPage>())
{
    m_ui->setupUi(this);
    m_ui->BitBtnPlaySound->setToolTip(QStringLiteral("Play"));
    // The rows get no icons here; ShowEvents sets them once an image list is known.
    for (const EventNode& node : kEventNodes)
        new QTreeWidgetItem(m_ui->TreeViewSoundEvents, {QString::fromUtf8(node.Text)});
    connect(m_ui->TreeViewSoundEvents, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        // A null item, as when the current item is cleared, is ignored, so m_event keeps its last
        // value.
        if (item) SelectEvent(m_ui->TreeViewSoundEvents->indexOfTopLevelItem(item));
    });
    connect(m_ui->ButtonSoundFile, &QToolButton::clicked, this, [this] {
        const QString path = QFileDialog::getOpenFileName(this, {}, m_ui->FileNameEditSoundFile->text());
        // An empty path means the chooser was cancelled, and nothing changes; the chooser opens at
        // the event's current file.
        if (!path.isEmpty()) AcceptSoundFile(path);
    });
    // Uses clicked rather than toggled, because setChecked in ShowSelectedEvent emits no clicked
    // signal. Only a user's click reaches SetPlaySound.
    connect(m_ui->CheckBoxPlaySound, &QCheckBox::clicked, this, &SoundPage::SetPlaySound);
    connect(m_ui->BitBtnPlaySound, &QPushButton::clicked, this, &SoundPage::PlaySelected);
    for (QRadioButton* button : {m_ui->rbPlayer0, m_ui->RbPlayer1, m_ui->RbPlayer2, m_ui->RbPlayerNone})
        connect(button, &QRadioButton::toggled, this, &SoundPage::FollowPlayerChoice);
    connect(m_ui->ButtonCustomPlayer, &QToolButton::clicked, this, [this] {
        const QString path = QFileDialog::getOpenFileName(this, {}, m_ui->FileNameLinuxEditCustomPlayer1->text());
        if (!path.isEmpty()) AcceptCustomPlayer(path);
    });
}

SoundPage::~SoundPage() = default;

void SoundPage::Bind(SettingBindings& bindings)
{
    // Unlike the event table, these two controls are written to the settings only through the
    // bindings.
    bindings.RadioGroup(Setting::SoundPlayer, m_ui->GroupBoxPlayer,
                        {m_ui->rbPlayer0, m_ui->RbPlayer1, m_ui->RbPlayer2, m_ui->RbPlayerNone});
    bindings.Edit(Setting::CustomPlayer, m_ui->FileNameLinuxEditCustomPlayer1);
}

void SoundPage::ShowEvents(const ImageList& images)
{
    // Row n takes the icon of kEventNodes[n].Slot from the given set.
    for (int n = 0; n < kSoundEventCount; ++n)
        m_ui->TreeViewSoundEvents->topLevelItem(n)->setIcon(0, images.Icon(kEventNodes[n].Slot));
    m_ui->BitBtnPlaySound->setIcon(images.Icon(7));
    // Brings the custom-player frame in line with the radio buttons as they are now set.
    FollowPlayerChoice();
    m_ui->TreeViewSoundEvents->setCurrentItem(m_ui->TreeViewSoundEvents->topLevelItem(0));
    // Called directly, because setCurrentItem emits no change when row 0 is already current, and
    // the row would then not be shown.
    SelectEvent(0);
}

SoundPlayer SoundPage::ChosenPlayer() const
{
    // Checked in this order: None, then RbPlayer2 for Custom, then RbPlayer1 for Paplay. Any other
    // state, rbPlayer0 or no button checked, gives Aplay.
    if (m_ui->RbPlayerNone->isChecked()) return SoundPlayer::None;
    if (m_ui->RbPlayer2->isChecked()) return SoundPlayer::Custom;
    if (m_ui->RbPlayer1->isChecked()) return SoundPlayer::Paplay;
    return SoundPlayer::Aplay;
}

void SoundPage::SelectEvent(int event)
{
    // An index outside the table is ignored, which keeps m_event valid for every later indexing of
    // SoundEventTable.
    if (event < 0 || event >= kSoundEventCount) return;
    m_event = event;
    ShowSelectedEvent();
}

void SoundPage::ShowSelectedEvent()
{
    const SoundEventSetting& entry = m_sounds.SoundEventTable[static_cast<std::size_t>(m_event)];
    m_ui->FileNameEditSoundFile->setText(QString::fromStdString(entry.FileName));
    m_ui->CheckBoxPlaySound->setChecked(entry.Enabled);
    // The play button is usable only for an enabled event.
    m_ui->BitBtnPlaySound->setEnabled(entry.Enabled);
}

bool SoundPage::AcceptSoundFile(const QString& path)
{
    const std::string name = path.toStdString();
    if (!Storable(m_host, name)) return false;
    // Written to the running program's table at once; Cancel does not undo it.
    m_sounds.SoundEventTable[static_cast<std::size_t>(m_event)].FileName = name;
    ShowSelectedEvent();
    return true;
}

bool SoundPage::AcceptCustomPlayer(const QString& path)
{
    if (!Storable(m_host, path.toStdString())) return false;
    // Only the edit changes; the path reaches the settings on Ok through its binding.
    m_ui->FileNameLinuxEditCustomPlayer1->setText(path);
    return true;
}

void SoundPage::SetPlaySound(bool on)
{
    SoundEventSetting& entry = m_sounds.SoundEventTable[static_cast<std::size_t>(m_event)];
    // An event without a file cannot be switched on or off. For example, with FileName empty and
    // Enabled false, a click gives on true, which is ignored, and ShowSelectedEvent sets the box
    // back to unchecked.
    if (!entry.FileName.empty()) entry.Enabled = on;
    ShowSelectedEvent();
}

void SoundPage::PlaySelected()
{
    // The wait cursor stays on until PlaySoundEvent returns.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_sounds.SoundPlayerChoice = ChosenPlayer();
    // The player of this page, though it is stored only on Ok.
    const std::string storedCustom = m_sounds.CustomPlayerPath;
    // Swapped in for this play only and put back right after, so the stored value changes only on
    // Ok.
    m_sounds.CustomPlayerPath = m_ui->FileNameLinuxEditCustomPlayer1->text().toStdString();
    m_sounds.PlaySoundEvent(static_cast<SoundEvent>(m_event), true);
    m_sounds.CustomPlayerPath = storedCustom;
    QApplication::restoreOverrideCursor();
}

void SoundPage::FollowPlayerChoice()
{
    // The custom frame is visible only while RbPlayer2, the Custom player, is checked.
    m_ui->GroupBoxLinuxCustomPlayer->setVisible(m_ui->RbPlayer2->isChecked());
}
