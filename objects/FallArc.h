#pragma once

#include <cstdint>

namespace Game {

// Where a body that set off from startY going down at speed (points per
// second; negative is up) stands t seconds later, under a gravity of 2000
// points per second squared.
float FallArcY(float startY, float speed, float t);

// Something dropped from above onto its resting height, bouncing once: its
// top edge follows y = start + 1000 t^2 + speed t (a gravity of 2000 points
// per second squared, y growing downwards), t the time since the current arc
// began. The falling stone and the magic acorn share it.
struct FallArc {
    // The height the current arc began at.
    float startY = 0.0f;
    // Downwards at the start of the current arc; 0 once it lies still.
    float speed = 0.0f;
    // Seconds since the current arc began.
    float clock = 0.0f;
    // Landings so far.
    int32_t bounces = 0;

    // A new fall from the height with the downward speed.
    void Start(float fromY, float downSpeed);
    bool Moving() const { return speed != 0.0f; }
};

// What a step of the arc met.
enum class FallContact { None, Bounce, Rest };

// Advances a moving arc by dt and gives its height in y. Below the ground it
// lands there: the first landing (Bounce) starts a new arc from the ground at
// -bounceFactor times the speed the arc just ended had started with, the
// second (Rest) ends the fall with speed 0.
FallContact AdvanceFall(FallArc& arc, float ground, float bounceFactor, float dt, float& y);

} // namespace Game
