/*
 * Creates the progress record of one mode and fills it with a record for each level.
 */
#include "gamedata/PlayerStats.h"

#include "framework/core/New.h"

namespace Game {

HandleOf<PlayerStats> PlayerStats::New()
{
    HandleOf<PlayerStats> stats = ::New<PlayerStats>();
    stats->Reset();
    return stats;
}

void PlayerStats::Reset()
{
    Expirience = 0;
    LastSelectedLevelIndex = 0;
    for (int32_t i = 0; i < kLevelCount; ++i) {
        Levels.Add(LevelStats::New());
    }
    // Level 1 is always open.
    if (Levels.Count() > 0 && Levels.At(0)->Rating < 0) {
        // A negative rating marks a locked level, so 0 opens this one.
        Levels.At(0)->Rating = 0;
    }
    ComicsUnlocked.fill(false);
    ComicsFirstShown.fill(false);
}

} // namespace Game
