/*
 * Moves an item by a closed formula from its last launch, using Particle's fields its own way:
 * directionY is the launch height, speed the upward launch speed, age the time since launch and
 * kind the number of impacts.
 */
#include "hud/DropBounce.h"

namespace Game {

namespace {

// The speed the first impact bounces from, halved before each launch.
constexpr float kFirstImpactSpeed = 1500.0f;

} // namespace

void StartDrop(Particle& drop, float x, float y)
{
    drop.x = x;
    drop.y = y;
    drop.directionY = y;
    drop.speed = 0.0f;
    drop.kind = 0;
    drop.age = 0.0f;
}

void StepDrop(Particle& drop, float dt, float gravity, float restY)
{
    if (DropLanded(drop)) {
        return;
    }
    drop.age += dt;
    const float t = drop.age;
    drop.y = drop.directionY - (drop.speed * t - gravity * t * t / 2.0f);
    if (drop.y < restY) {
        return;
    }
    // The halving below turns this into launches at 750, 375 and 187.5; the fourth impact ends the
    // motion.
    if (drop.kind == 0) {
        drop.speed = kFirstImpactSpeed;
    }
    drop.kind += 1;
    drop.directionY = restY;
    drop.age = 0.0f;
    drop.speed *= 0.5f;
}

bool DropLanded(const Particle& drop)
{
    return drop.kind >= kDropImpacts;
}

} // namespace Game
