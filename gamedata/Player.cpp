/*
 * Builds a profile with default options and one stats record per mode, and looks up progress in
 * the selected mode.
 */
#include "gamedata/Player.h"

#include "framework/core/New.h"

namespace Game {

Player::Player()
{
    SetDefaults();
}

void Player::SetDefaults()
{
    Name = WString();
    SelectedMode = Normal;
    FullScreen = kDefaultFullScreen;
    ShowTips = true;
    DisableVoices = false;
    MusicVolume = kDefaultMusicVolume;
    EffectsVolume = kDefaultEffectsVolume;
    // Add appends, so a second call would leave six records instead of three.
    for (int32_t mode = 0; mode < ModeCount; ++mode) {
        Stats.Add(PlayerStats::New());
    }
}

HandleOf<PlayerStats> Player::GetCurrentStats() const
{
    return Stats.At(SelectedMode);
}

HandleOf<LevelStats> Player::GetLevelStats(int32_t level) const
{
    return GetCurrentStats()->Levels.At(level - 1);
}

HandleOf<Player> NewPlayer()
{
    return New<Player>();
}

} // namespace Game
