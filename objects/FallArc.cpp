#include "objects/FallArc.h"

namespace Game {

namespace {

// Half the gravity.
constexpr float kHalfGravity = 1000.0f;

} // namespace

float FallArcY(float startY, float speed, float t)
{
    return startY + kHalfGravity * t * t + speed * t;
}

} // namespace Game
