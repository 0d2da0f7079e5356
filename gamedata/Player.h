#pragma once

#include "framework/core/Array.h"
#include "framework/core/BaseClass.h"
#include "framework/core/HandleOf.h"
#include "framework/core/WString.h"
#include "gamedata/PlayerStats.h"

#include <cstdint>

namespace Game {

// One player profile: name, mode, options and the progress of each mode.
class Player : public __BaseClass__ {
public:
    enum Mode : int32_t { Relax, Normal, Hardcore, ModeCount };
    // What a new profile starts with, and what the start-up applies without one.
    static constexpr bool kDefaultFullScreen = true;
    static constexpr float kDefaultMusicVolume = 0.5f;
    static constexpr float kDefaultEffectsVolume = 1.0f;

    Player();

    // The defaults of a new profile, with one fresh stats record per mode
    // appended; run on a new record only.
    void SetDefaults();
    // Stats[SelectedMode]; a mode outside 0..2 is a ProgramError.
    HandleOf<PlayerStats> GetCurrentStats() const;
    // The record of level number 1 to 44 in the selected mode; any other
    // number is a ProgramError.
    HandleOf<LevelStats> GetLevelStats(int32_t level) const;

    WString Name;
    // 0 relax (no clock), 1 normal, 2 hardcore; the index into Stats.
    int32_t SelectedMode = Relax;
    bool FullScreen = kDefaultFullScreen;
    bool ShowTips = true;
    float MusicVolume = kDefaultMusicVolume;
    float EffectsVolume = kDefaultEffectsVolume;
    // Relax, normal and hardcore, in that order.
    Array<HandleOf<PlayerStats>> Stats;
    // The workers' voice lines are off; never stored in the profile file.
    bool DisableVoices = false;
};

// A new profile with its defaults, in the object table.
HandleOf<Player> NewPlayer();

} // namespace Game
