#pragma once

#include "settings/SettingChoices.h"

#include <QWidget>

#include <memory>

class ImageList;
class SettingBindings;
class SoundEvents;
class UiHost;
namespace Ui {
class SoundPage;
}

// A page of the settings dialog: a sound file and a switch per sound event, which change the
// program's sound events at once, and the player that plays them.
class SoundPage : public QWidget {
    Q_OBJECT
public:
    SoundPage(SoundEvents& sounds, UiHost& host, QWidget* parent = nullptr);
    ~SoundPage() override;

    void Bind(SettingBindings& bindings);
    // The events as the program holds them, with the set's pictures; the first is selected.
    void ShowEvents(const ImageList& images);
    // The player the radio buttons choose.
    SoundPlayer ChosenPlayer() const;

    // The selected event; its file and switch show below the list.
    void SelectEvent(int event);
    // A sound file for the selected event; false (with a message) for a path that cannot be stored.
    bool AcceptSoundFile(const QString& path);
    // A custom player program; false (with a message) for a path that cannot be stored.
    bool AcceptCustomPlayer(const QString& path);
    // "Play Sound": switches the selected event, but only one with a sound file.
    void SetPlaySound(bool on);
    // The play button: the selected event through the chosen player.
    void PlaySelected();

private:
    void FollowPlayerChoice();
    void ShowSelectedEvent();

    SoundEvents& m_sounds;
    UiHost& m_host;
    std::unique_ptr<Ui::SoundPage> m_ui;
    int m_event = 0;
};
