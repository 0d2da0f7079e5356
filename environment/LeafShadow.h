// STAND-IN until leaf shadows are built: the object a level makes.
#pragma once

#include "framework/core/String.h"
#include "objects/GameObject.h"

namespace Game {

// Shadows of leaves moving over the level.
class LeafShadow : public GameObject {
public:
    explicit LeafShadow(const String& shadowPath) : path(shadowPath) {}

    String path;
};

} // namespace Game
