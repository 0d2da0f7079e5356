#pragma once

#include "framework/core/HandleOf.h"
#include "framework/render/Color.h"
#include "framework/render/FloatPoint.h"
#include "objects/GameObject.h"

#include <cstdint>

namespace Game {

class Animation;

// One dot of a route preview, centred on its position: green before the
// trail's split point, red from it on; the trail sets its alpha every frame.
class PathPoint : public GameObject {
public:
    explicit PathPoint(const FloatPoint& point, int32_t dotLayer = -1);

    void Draw(Renderer* renderer) override;

    HandleOf<Animation> greenImage;
    HandleOf<Animation> redImage;
    Color colour = Color::White;
    int32_t isRed = 0;
    // Progress through the dot's pulse, 0 to 1.
    float age = 0.0f;
};

} // namespace Game
