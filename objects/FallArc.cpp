/*
 * Computes a fall in closed form from the arc's start, not by adding up steps. Start must come
 * first, then AdvanceFall once per step until it returns Rest.
 */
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

void FallArc::Start(float fromY, float downSpeed)
{
    startY = fromY;
    speed = downSpeed;
    clock = 0.0f;
    bounces = 0;
}

FallContact AdvanceFall(FallArc& arc, float ground, float bounceFactor, float dt, float& y)
{
    arc.clock += dt;
    y = FallArcY(arc.startY, arc.speed, arc.clock);
    // Standing exactly on the ground is not yet a landing.
    if (y <= ground) {
        return FallContact::None;
    }
    y = ground;
    if (arc.bounces >= 1) {
        arc.speed = 0.0f;
        return FallContact::Rest;
    }
    // At factor 0.5 a start speed of 300 becomes -150, so the new arc rises.
    arc.speed *= -bounceFactor;
    arc.bounces += 1;
    arc.startY = ground;
    arc.clock = 0.0f;
    return FallContact::Bounce;
}

} // namespace Game
