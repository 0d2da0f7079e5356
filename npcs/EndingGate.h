#pragma once

#include "framework/core/HandleOf.h"
#include "objects/Animation.h"
#include "objects/MapObject.h"

#include <cstdint>

namespace Game {

class ObjectEditor;

// The level's exit gate: shut until the level is won, then it swings open
// once and stays open.
class EndingGate : public MapObject {
public:
    explicit EndingGate(ObjectEditor* type);

    // While opening, the gate plays up to its last frame and holds it.
    void Update(float dt) override;
    void UpdateBounds() override;
    void Draw(Renderer* renderer) override;

    HandleOf<Animation> gateAnimation;
    uint8_t opening = 0;
};

} // namespace Game
