// STAND-IN until the result stars are built: a star reaches its slot on its
// first update and draws nothing.
#pragma once

#include "framework/core/Delegate.h"
#include "framework/core/HandleOf.h"
#include "hud/SplineEffect.h"
#include "objects/Animation.h"

namespace Game {

// A star that flies into a star slot of the result dialog.
class LevelCompletedStar : public SplineEffect {
public:
    // From a time-bar marker to the slot.
    LevelCompletedStar(Handle marker, Handle slot);
    // Without a marker: along the relax-mode path to the slot.
    explicit LevelCompletedStar(Handle slot);

    // The slot callback with the star.
    void OnArrived() override;

    HandleOf<Animation> image;
    // Radians.
    float angle = 0.0f;
    float scale = 0.0f;
    bool visible = false;
    // Points per second squared, added to the speed.
    float acceleration = 0.0f;
    // Set by the creator.
    Delegate slotCallback;
};

} // namespace Game
