// STAND-IN until the spline effects are built: the flight from the source
// object to the goal item arrives on its first update.
#pragma once

#include "framework/core/Delegate.h"
#include "framework/core/Handle.h"
#include "objects/GameObject.h"

namespace Game {

// The effect that flies from the object that reached a goal to its goal item.
class GoalCompletedEffect : public GameObject {
public:
    // On the current screen.
    GoalCompletedEffect(Handle source, Handle goalItem);

    // Arrives: the arrival callback once with the goal item, then the effect
    // leaves the screen.
    void Update(float dt) override;

    Handle source;
    Handle goalItem;
    // Set by the creator.
    Delegate onArrival;
    bool arrived = false;
};

} // namespace Game
