#pragma once

#include "Curve.h"

#include <string>

namespace PyroParticles {

// One emitter as an effect file describes it (see FORMAT.md).
struct EmitterParams {
    std::string name;
    std::string image;
    float offsetX = 0.0f;
    float offsetY = 0.0f;
    int maxParticles = 500;
    float rate = 0.0f; // particles per second
    int burst = 0;     // particles at once when emission first runs
    float life = 1.0f;
    float lifeVariance = 0.0f;
    float speed = 0.0f;
    float speedVariance = 0.0f;
    float direction = 0.0f; // radians, +x towards +y
    float spread = 0.0f;    // full width of the cone, radians
    float gravityX = 0.0f;
    float gravityY = 0.0f;
    float angle = 0.0f;
    float angleVariance = 0.0f;
    float spin = 0.0f; // radians per second
    float spinVariance = 0.0f;
    Curve size{16.0f};
    Curve colour{1.0f, 1.0f, 1.0f};
    Curve alpha{1.0f};
    int blendSource = 0;
    int blendDestination = 0;
};

} // namespace PyroParticles
