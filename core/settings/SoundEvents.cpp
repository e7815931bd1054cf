#include "settings/SoundEvents.h"

#include "settings/ConfigStore.h"

void SoundEvents::LoadSoundEvents()
{
    // None of these keys is in the start-up catalogue: a fresh configuration has none.
    ConfigCheckOff checkOff(m_config);
    for (int n = 0; n < kSoundEventCount; ++n) {
        const std::string section = "SoundEventRec#" + std::to_string(n);
        SoundEventRec& event = SoundEventTable[static_cast<std::size_t>(n)];
        event.FileName = m_config.ReadConfigString(section, "FileName");
        if (event.FileName == "-1") event.FileName.clear();
        event.Enabled = m_config.ReadConfigString(section, "Enabled") != "-1" && m_config.ReadConfigBool(section, "Enabled");
    }
    long long index = m_config.ReadConfigInteger("LinuxSoundPlayer", "Index");
    if (index < PlayerAplay || index > PlayerNone) index = PlayerNone;
    PlayerIndex = static_cast<int>(index);
    CustomPlayerPath = m_config.ReadConfigString("FileNameLinuxEditCustomPlayer", "FileName");
    if (CustomPlayerPath == "-1") CustomPlayerPath.clear();
}

std::string SoundEvents::PlayerProgram(int index) const
{
    switch (index) {
    case PlayerAplay: return AplayPath;
    case PlayerPaplay: return PaplayPath;
    case PlayerCustom: return CustomPlayerPath;
    default: return "";
    }
}

void SoundEvents::PlaySoundEvent(SoundEvent event, bool fromSettings)
{
    const auto number = static_cast<int>(event);
    if (Muted || number < 0 || number >= kSoundEventCount) return;
    const SoundEventRec& entry = SoundEventTable[static_cast<std::size_t>(number)];
    if (!entry.Enabled) return;
    // An empty file name or a missing player plays nothing; the job goes on either way.
    m_player.Start(PlayerProgram(fromSettings ? SoundPlayerChoice : PlayerIndex), entry.FileName);
}
