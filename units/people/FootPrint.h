#pragma once

#include "framework/core/HandleOf.h"
#include "framework/render/FloatPoint.h"
#include "objects/GameObject.h"

#include <cstdint>

namespace Game {

class Animation;

// A print a walker leaves in the snow: the image of its direction and foot,
// drawn at 85 % size about the walker's foot, fading out over four seconds,
// after which it leaves the level.
class FootPrint : public GameObject {
public:
    // Kind: the walker's direction sector + 1, negative for the second foot.
    // Joins the current level at once.
    FootPrint(int32_t kind, const FloatPoint& position, const FloatPoint& pivot);

    void Update(float dt) override;
    void Draw(Renderer* renderer) override;

    HandleOf<Animation> sprite;
    // From the position to the point it is scaled about.
    FloatPoint pivot;
    float opacity = 1.0f;
};

} // namespace Game
