// STAND-IN until weather effects are built: the manager a level makes, with
// the two flags the totem of rain sets.
#pragma once

#include "objects/GameObject.h"

namespace Game {

// Runs the level's rain and snow.
class WeatherEffectManager : public GameObject {
public:
    // While set, the effects follow the level's time.
    bool scheduling = true;
    // With scheduling off: while set the current effect fades out, else in.
    bool stopping = false;
};

} // namespace Game
