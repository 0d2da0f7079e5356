#pragma once

#include "framework/core/Delegate.h"
#include "framework/core/Handle.h"
#include "framework/core/HandleOf.h"
#include "hud/SplineEffect.h"
#include "objects/Animation.h"

namespace Game {

// A result star that flies, growing, spinning and speeding up, with fire
// sparkles, into a star slot of the result dialog; the slot shows it from
// its arrival on.
class LevelCompletedStar : public SplineEffect {
public:
    // From a time-bar marker's top-left corner to the slot's.
    LevelCompletedStar(Handle marker, Handle slot);
    // Without a marker: along the relax-mode path to the slot.
    explicit LevelCompletedStar(Handle slot);

    void Update(float dt) override;
    void Draw(Renderer* renderer) override;
    // The base's arrival, then the slot callback with the star; the star
    // hides.
    void OnArrived() override;

    // Seconds of flight in which the star grows from nothing to full size:
    // its sound's length less one second, or one second for a missing or
    // short sound.
    float GrowthSeconds() const;

    HandleOf<Animation> image;
    // Radians.
    float angle = 0.0f;
    // Drawing scale of the star, 0 to 1.
    float scale = 0.0f;
    bool visible = false;
    // Points per second squared, added to the speed.
    float acceleration = 0.0f;
    // Set by the creator.
    Delegate slotCallback;

private:
    void Init(const Handle& marker, const Handle& slot);
    // The star's own path: the marker's corner when there is one, the
    // template's points, the slot's corner.
    void BuildPath(const Handle& marker, const Handle& slot);
};

} // namespace Game
