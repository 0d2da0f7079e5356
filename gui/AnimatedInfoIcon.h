#pragma once

#include "gui/InfoIcon.h"

namespace Game {

// An info icon that swells past full size when it shows and before it
// shrinks away: its pop runs one second each way, whatever its fade.
class AnimatedInfoIcon : public InfoIcon {
public:
    // Hidden, without an image; the owner sets one.
    AnimatedInfoIcon() = default;

    void Update(float dt) override;
    void Draw(Renderer* renderer) override;

    // The size at full pop.
    float scale = 1.0f;
    float pop = 0.0f;
};

} // namespace Game
