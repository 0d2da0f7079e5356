#pragma once

#include "framework/core/Handle.h"
#include "framework/core/HandleOf.h"
#include "hud/SplineEffect.h"
#include "objects/Animation.h"

namespace Game {

// The small star that falls away from a time-bar marker whose star is lost:
// a short burst of sparkles at the marker, then the star tumbles along its
// trail and drops off the screen, speeding up.
class StarLostEffect : public SplineEffect {
public:
    // From the marker's top-left corner; a null marker starts at 0, 0.
    explicit StarLostEffect(Handle marker);

    // Along the path, drawn with the widescreen offset added back.
    void Update(float dt) override;
    void Draw(Renderer* renderer) override;

    HandleOf<Animation> image;
    bool visible = false;
    float scale = 0.0f;
    // Points per second squared.
    float acceleration = 0.0f;

private:
    // The path from the start through the trail and 500 points down from
    // its end, kept free of the widescreen offset so that the star shows at
    // the marker on any screen width.
    void FallFrom(float startX, float startY);
};

} // namespace Game
