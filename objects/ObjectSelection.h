#pragma once

#include "descriptors/ObjectEditor.h"
#include "framework/core/HandleOf.h"
#include "framework/render/FloatPoint.h"
#include "framework/render/FloatRect.h"
#include "objects/Animation.h"
#include "objects/GameObject.h"

#include <array>
#include <cstdint>

namespace Game {

// The ring a map object shows under itself while hovered. Its colour tells
// the owner's state; colours cross-fade, and the ring pulses and fades in and
// out with the hover.
class ObjectSelection : public GameObject {
public:
    // What the owner asks for in ringColour.
    enum RingColour : int32_t { Green = 0, Yellow = 1, Red = 2, Blue = 3 };
    // Slots of colourFades.
    enum Fade : int32_t { RedFade = 0, BlueFade = 1, GreenFade = 2, YellowFade = 3 };

    // Loads the eight ring pictures; its own descriptor takes depth links.
    ObjectSelection();

    void Update(float dt) override;
    void Draw(Renderer* renderer) override;
    // Where the ring is drawn now: centred under the owner, moved by the
    // selection offset, breathing with the pulse.
    FloatRect RingRect() const;

    ObjectEditor ownDescriptor;
    // Blue, red, yellow, green, then the same four big.
    std::array<HandleOf<Animation>, 8> rings;
    Handle owner;
    int32_t ringColour = Green;
    float ringTime = 0.0f;
    float glow = 0.0f;
    bool big = false;
    bool hoverGlow = true;
    bool suppressed = false;
    std::array<float, 4> colourFades{};
    FloatPoint ringOffset;

private:
    Animation& Ring(Fade fade) const;
    bool Shows() const;
};

} // namespace Game
