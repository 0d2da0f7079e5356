// STAND-IN until the time bar's overlays are built: its fields; it loads no
// picture and draws nothing.
#pragma once

#include "framework/core/HandleOf.h"
#include "objects/Animation.h"
#include "objects/GameObject.h"

namespace Game {

// The ice over the time band while the freeze bonus holds the clock.
class TimePanelIce : public GameObject {
public:
    TimePanelIce() = default;

    HandleOf<Animation> iceImage;
    // How much of the ice shows, 0..1; written by the time panel.
    float iceFill = 0.0f;
};

} // namespace Game
