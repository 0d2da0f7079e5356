// STAND-IN until lightning is built: it joins the current level when made.
#pragma once

#include "objects/GameObject.h"

namespace Game {

// One lightning strike at a time of the level.
class Lightning : public GameObject {
public:
    // Adds itself to the current level.
    explicit Lightning(float strikeTime);

    float time;
};

} // namespace Game
