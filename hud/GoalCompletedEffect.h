#pragma once

#include "framework/core/Handle.h"
#include "hud/SplineEffect.h"

namespace Game {

// The sparkles that fly from the object that reached a goal to its goal
// item; the goal counts as done when they arrive.
class GoalCompletedEffect : public SplineEffect {
public:
    // On the current level. A source that is no placed object (none, or the
    // level itself) starts the flight at the template's first point.
    GoalCompletedEffect(Handle source, Handle goalItem);

    // The flight's template by the source's vertical centre: upper, middle
    // or lower third of the screen; below the screen counts as the lower.
    static int32_t TemplateFor(float centreY);

    // The base's arrival, then the chime.
    void OnArrived() override;
};

} // namespace Game
