#pragma once

#include "framework/core/BaseClass.h"

#include <cstdint>

namespace Game {

// The small motion record of the weather's drops and flakes, which the
// level-end windows and caption letters also use for their drop: there kind
// counts the impacts, age is the time since the last launch and directionY
// holds the height of that launch.
class Particle : public __BaseClass__ {
public:
    int32_t kind = 0;
    float age = 0.0f;
    float scale = 0.0f;
    float x = 0.0f;
    float y = 0.0f;
    float directionX = 0.0f;
    float directionY = 0.0f;
    float speed = 0.0f;
};

} // namespace Game
