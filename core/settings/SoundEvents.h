#pragma once

#include "platform/PlayerProcess.h"
#include "settings/SettingChoices.h"
#include "settings/SoundSink.h"

#include <array>
#include <string>

class ConfigStore;

// One sound event: the file to play and whether it plays.
struct SoundEventSetting {
    std::string FileName;
    bool Enabled = false;
};

inline constexpr int kSoundEventCount = 6;

// The six sound events and the player that plays them.
class SoundEvents : public SoundSink {
public:
    explicit SoundEvents(ConfigStore& config) : m_config(config) {}

    std::array<SoundEventSetting, kSoundEventCount> SoundEventTable{};

    // The player for the job's sounds (LinuxSoundPlayer / Index) and the one the settings
    // dialog's radio buttons choose for its play button.
    SoundPlayer PlayerIndex = SoundPlayer::None;
    SoundPlayer SoundPlayerChoice = SoundPlayer::None;
    std::string AplayPath = "/usr/bin/aplay";
    std::string PaplayPath = "/usr/bin/paplay";
    std::string CustomPlayerPath; // FileNameLinuxEditCustomPlayer / FileName

    // Nothing plays while muted (the command line without --sounds).
    bool Muted = false;

    // Reads the six events and the player choice from the configuration; missing keys
    // leave an event silent and without a file.
    void LoadSoundEvents();
    // Plays the event's sound in the background if it is enabled; returns at once.
    void PlaySoundEvent(SoundEvent event, bool fromSettings) override;

    // The program that plays for a player; "" for none.
    std::string PlayerProgram(SoundPlayer player) const;
    const PlayerProcess& Player() const { return m_player; }

private:
    ConfigStore& m_config;
    PlayerProcess m_player;
};
