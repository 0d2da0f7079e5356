// STAND-IN until the spline effects are built: the flight from the source
// object to the goal item arrives on its first update.
#pragma once

#include "framework/core/Handle.h"
#include "hud/SplineEffect.h"

namespace Game {

// The sparkles that fly from the object that reached a goal to its goal item.
class GoalCompletedEffect : public SplineEffect {
public:
    // On the current screen.
    GoalCompletedEffect(Handle source, Handle goalItem);

    // Where the flight starts, until the effect builds its path from it.
    Handle source;
};

} // namespace Game
