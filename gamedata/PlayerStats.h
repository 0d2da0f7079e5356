#pragma once

#include "framework/core/Array.h"
#include "framework/core/BaseClass.h"
#include "framework/core/HandleOf.h"
#include "gamedata/LevelStats.h"

#include <array>
#include <cstdint>

namespace Game {

// A player's progress in one mode: experience, the last level chosen, the
// result of every level and the comic flags.
class PlayerStats : public __BaseClass__ {
public:
    static constexpr int32_t kLevelCount = 44;
    static constexpr int32_t kComicCount = 6;

    // A fresh record in the object table: level 1 open, the rest locked.
    static HandleOf<PlayerStats> New();
    // Appends the 44 level records to Levels and clears the rest; run on a
    // new record only.
    void Reset();

    int32_t Expirience = 0;
    // 0-based; reading the profiles keeps it on an open level.
    int32_t LastSelectedLevelIndex = 0;
    // Entry i belongs to level number i + 1.
    Array<HandleOf<LevelStats>> Levels;
    // Comic i is unlocked; comic i has been presented once on the main menu.
    std::array<bool, kComicCount> ComicsUnlocked{};
    std::array<bool, kComicCount> ComicsFirstShown{};
};

} // namespace Game
