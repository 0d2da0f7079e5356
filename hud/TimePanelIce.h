#pragma once

#include "framework/core/HandleOf.h"
#include "objects/Animation.h"
#include "objects/GameObject.h"

namespace Game {

// The ice over the time band while the freeze bonus holds the clock. The time
// panel writes its rectangle (without the widescreen offset) and its fill.
class TimePanelIce : public GameObject {
public:
    TimePanelIce();

    // The picture centred on the rectangle, shown from its right edge
    // leftwards to the fill's share, so the ice grows towards the band's start.
    void Draw(Renderer* renderer) override;

    HandleOf<Animation> iceImage;
    // How much of the ice shows, 0..1.
    float iceFill = 0.0f;
};

} // namespace Game
