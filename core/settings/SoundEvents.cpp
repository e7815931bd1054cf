/*
 * Keeps a table of per-event sound settings loaded from the configuration and starts the chosen
 * player program on an event's file in the background. LoadSoundEvents must run first: until then
 * every event is disabled and both player choices are None, so nothing plays.
 */
#include "settings/SoundEvents.h"

#include "settings/ConfigStore.h"

// The table is indexed by event number, so each of the two indexed settings must have exactly one
// key per event.
static_assert(NumberOf(Setting::SoundEventFile) == kSoundEventCount &&
              NumberOf(Setting::SoundEventEnabled) == kSoundEventCount);

void SoundEvents::LoadSoundEvents()
{
    // None of these keys is in the start-up catalogue: a fresh configuration has none.
    ConfigCheckOff checkOff(m_config);
    for (int n = 0; n < kSoundEventCount; ++n) {
        SoundEventSetting& event = SoundEventTable[static_cast<std::size_t>(n)];
        event.FileName = m_config.Find<std::string>(Setting::SoundEventFile, n).value_or("");
        event.Enabled = m_config.Find<bool>(Setting::SoundEventEnabled, n).value_or(false);
    }
    const SoundPlayer player = m_config.Get<SoundPlayer>(Setting::SoundPlayer);
    // A stored player outside the range from Aplay to None falls back to None; the check relies on
    // Aplay being first and None last in SoundPlayer.
    PlayerIndex = player >= SoundPlayer::Aplay && player <= SoundPlayer::None ? player : SoundPlayer::None;
    CustomPlayerPath = m_config.Find<std::string>(Setting::CustomPlayer).value_or("");
}

std::string SoundEvents::PlayerProgram(SoundPlayer player) const
{
    switch (player) {
    case SoundPlayer::Aplay: return AplayPath;
    case SoundPlayer::Paplay: return PaplayPath;
    case SoundPlayer::Custom: return CustomPlayerPath;
    // None, and any other value, maps to an empty program.
    default: return "";
    }
}

void SoundEvents::PlaySoundEvent(SoundEvent event, bool fromSettings)
{
    const auto number = static_cast<int>(event);
    // The range check keeps a SoundEvent cast from a number outside the six enumerators from
    // indexing past the table.
    if (Muted || number < 0 || number >= kSoundEventCount) return;
    const SoundEventSetting& entry = SoundEventTable[static_cast<std::size_t>(number)];
    if (!entry.Enabled) return;
    // An empty file name or a missing player plays nothing; the job goes on either way.
    m_player.Start(PlayerProgram(fromSettings ? SoundPlayerChoice : PlayerIndex), entry.FileName);
}
