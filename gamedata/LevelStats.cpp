/*
 * Creates level records through the framework's New, with their in-class default values.
 */
#include "gamedata/LevelStats.h"

#include "framework/core/New.h"

namespace Game {

HandleOf<LevelStats> LevelStats::New()
{
    // The leading :: is needed, since plain New names this method here.
    return ::New<LevelStats>();
}

} // namespace Game
