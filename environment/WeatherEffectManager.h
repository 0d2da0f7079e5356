// STAND-IN until weather effects are built: the manager a level makes.
#pragma once

#include "objects/GameObject.h"

namespace Game {

// Runs the level's rain and snow.
class WeatherEffectManager : public GameObject {};

} // namespace Game
