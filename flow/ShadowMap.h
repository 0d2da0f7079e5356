// STAND-IN until the shadow map and fog layer are built: the shade a level
// makes for night, fog or blizzard, with its fog strength.
#pragma once

#include "objects/GameObject.h"

namespace Game {

// The darkening layer over a level.
class ShadowMap : public GameObject {
public:
    ShadowMap(bool fogFlag, float shadeStrength) : fog(fogFlag), strength(shadeStrength) {}

    // Renders the shade map of this frame; nothing yet.
    void RenderMap(Renderer*) {}

    bool fog;
    float strength;
    float fogStrength = 0.0f;
};

} // namespace Game
